// The comparison of a run's events with the events a scenario expects, shared by the runners
// on both platforms.
#pragma once

#include <nlohmann/json.hpp>
#include <optional>
#include <string>

namespace tolvane::runner {

// Nothing when both lists hold the same events in the same order (numbers compared by value,
// doubles within their last bits);
// otherwise one paragraph naming the first event that differs, counted from 1, with what was
// expected and what the run gave there.
std::optional<std::string> FirstDifference(const nlohmann::json& expected,
                                           const nlohmann::json& got);

}  // namespace tolvane::runner
