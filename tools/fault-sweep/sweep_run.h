// One run of a sweep: a scenario made in memory, played as tolvane-sim plays its file, with the
// host's calls recorded, within a bound of calls from the scenario's size, and judged by the
// sweep's promises.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "tools/tolvane-sim/scenario_run.h"

namespace tolvane::sweep {

struct SweepRun {
    std::string name;                                // what the run does, as reports tell it
    nlohmann::json scenario;                         // a scenario file's content
    std::size_t faults = 0;                          // how many it injects
    std::optional<std::string> file = std::nullopt;  // the scenario file it was read from
};

struct Played {
    tools::RunResult result;
    std::vector<std::string> broken;  // the promises it broke, or why it did not end normally
};

Played Play(const SweepRun& run);

}  // namespace tolvane::sweep
