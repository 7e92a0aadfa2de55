// A scenario file: the host's state and faults, the user's answers and the expected events.
#pragma once

#include <istream>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "edition/editions.h"
#include "runner/platform_faults.h"
#include "sim/scenario_error.h"

namespace tolvane::runner {

struct Scenario {
    std::string path;
    edition::Edition edition = edition::Edition::English;
    std::string locale = "en-US";                     // a name of the table of locales
    nlohmann::json host;                              // the "host" object, checked by SimulatedHost
    std::vector<std::optional<std::string>> answers;  // nothing: Cancel
    std::vector<PlatformFault> platform_faults;       // the "platform" object's faults
    std::optional<nlohmann::json> expect;             // the expected transcript, if any
};

// Throws ScenarioError for a missing or unreadable file, bad JSON or a malformed field.
Scenario LoadScenario(const std::string& path);
// The same for a scenario's text from elsewhere; `path` names it in every fault.
Scenario ReadScenario(std::istream& input, const std::string& path);

}  // namespace tolvane::runner
