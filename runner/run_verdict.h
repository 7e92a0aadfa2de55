// What a scenario run comes to, on either runner: the faults it shows and the exit status.
#pragma once

#include <cstddef>
#include <nlohmann/json.hpp>
#include <ostream>
#include <string>
#include <vector>

#include "runner/scenario.h"

namespace tolvane::runner {

enum ExitStatus {
    kPassed = 0,
    kMismatch = 1,  // the events differ from the scenario's expectations
    kUnusable = 2,  // the scenario or the command line cannot be used
    kReferencesHeld = 3,
    kCallViolations = 4,
    kRunFailed = 5,  // the run could not be made at all (Windows refused a step of it)
};

// Writes one line per fault to `diagnostics`, each starting "RUNNER: SCENARIO: ", comparing
// the events with the scenario's expectations when `check` is set, and gives the status of
// the gravest fault.
ExitStatus Verdict(const std::string& runner_name, const Scenario& scenario,
                   const nlohmann::json& events, std::size_t held_references,
                   const std::vector<std::string>& violations, bool check,
                   std::ostream& diagnostics);

}  // namespace tolvane::runner
