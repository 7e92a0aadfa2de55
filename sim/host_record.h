// What the simulated host saw of a run besides its events: the calls that reached its members,
// in order, and each document's state at the moment it computed physical properties for it.
// Tools that judge a run by the host's own account read them; the program never does.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

#include "sim/host_value.h"
#include "sim/operations.h"

namespace tolvane::sim {

// One call as the faults see it, whether or not a fault took it.
struct HostCall {
    Operation operation = Operation::AttachHost;
    std::string target;                 // as a fault names it
    std::optional<std::int32_t> index;  // ListItem only
    bool caught = false;                // a fault took the call
    std::size_t events_before = 0;      // the run's events when the call came
};

// A document as it stood when the host accepted a computation for it, before storing the
// density received.
struct Computation {
    std::string document;  // the key
    HostValue kind;
    double stored_density = 0;
    bool user_defined = false;
    double density = 0;  // received
};

}  // namespace tolvane::sim
