// The JSON of a scenario file, read in one pass over its text.
#pragma once

#include <istream>
#include <string>

#include <nlohmann/json.hpp>

namespace tolvane::runner {

// Throws ScenarioError "PATH: bad JSON: ..." for text that is no JSON, a number beyond a double,
// a key given twice in one object, or nesting deeper than 100 levels.
nlohmann::json ReadScenarioJson(std::istream& input, const std::string& path);

}  // namespace tolvane::runner
