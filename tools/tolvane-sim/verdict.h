// What a run on the simulated host comes to: the faults it shows and the exit status.
#pragma once

#include <ostream>

#include "sim/scenario.h"
#include "tools/tolvane-sim/scenario_run.h"

namespace tolvane::tools {

enum ExitStatus {
    kPassed = 0,
    kMismatch = 1,  // the events differ from the scenario's expectations
    kUnusable = 2,  // the scenario or the command line cannot be used
    kReferencesHeld = 3,
    kCallViolations = 4,
};

// Writes one line per fault to `diagnostics`, comparing the events with the scenario's
// expectations when `check` is set, and gives the status of the gravest fault.
ExitStatus Verdict(const sim::Scenario& scenario, const RunResult& result, bool check,
                   std::ostream& diagnostics);

}  // namespace tolvane::tools
