// One run of the program against the simulated host served over COM: the host's type library,
// class name and running object are in place for exactly the length of the run.
#pragma once

#include <cstddef>
#include <optional>
#include <string>

#include "sim/simulated_host.h"
#include "tools/hostsim/dialog_driver.h"
#include "tools/hostsim/run_record.h"

namespace tolvane::hostsim {

struct RunSettings {
    std::wstring program;
    unsigned timeout_seconds = 60;
    DriverSettings driver;
};

struct HostedOutcome {
    std::optional<std::string> failure;  // why the run could not be made
    // Counted once the program has ended, before this side leaves its apartment: leaving it
    // disconnects every object and so would release whatever the program left held. The
    // arrays the program never destroyed count among them.
    std::size_t held_references = 0;
};

// Runs the program to its end.
HostedOutcome RunHosted(sim::SimulatedHost& host, RunRecord& record, RunSettings settings);

}  // namespace tolvane::hostsim
