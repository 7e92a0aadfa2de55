// hostsim as the host's own process, started by a hostsim that runs the program: serves the
// scenario's host over COM and speaks with its parent over standard input and output.
#pragma once

#include <cstdint>

#include "runner/scenario.h"

namespace tolvane::hostsim {

// Serves until the parent says stop, then gives the host's account; at the round trip
// numbered `dies_at_call` (0: none) tells the parent so and waits, in the middle of that call,
// to be ended. Gives the exit status.
int RunAsHostProcess(const runner::Scenario& scenario, std::uint64_t dies_at_call);

}  // namespace tolvane::hostsim
