// One run of the program against the simulated host served over COM: the host's type library,
// class name and running object are in place for exactly the length of the run.
#pragma once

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

// Runs the program to its end: nothing, or why the run could not be made.
std::optional<std::string> RunHosted(sim::SimulatedHost& host, RunRecord& record,
                                     RunSettings settings);

}  // namespace tolvane::hostsim
