// One run of the program on the simulated host built from a scenario, with what it left.
#pragma once

#include <cstddef>
#include <functional>
#include <istream>
#include <nlohmann/json.hpp>
#include <ostream>
#include <string>
#include <vector>

#include "host/automation/object.h"
#include "runner/scenario.h"
#include "sim/host_record.h"

namespace tolvane::tools {

struct RunResult {
    nlohmann::json events;                     // the transcript
    std::size_t held_references = 0;           // host references and arrays not released
    std::vector<std::string> call_violations;  // calls the host received in a wrong form
    std::vector<sim::Computation> computations;
    std::vector<sim::HostCall> host_calls;  // when RunHooks::record_calls asked for them
};

// Where prompts get their answers when the scenario has none: the lines of `input`, which
// is interactive when a person types them at a terminal that echoes them; `note` is told
// before the first prompt, when there is one and it reads `input`.
struct Terminal {
    std::istream& input;
    bool interactive = false;
    std::string note = {};
};

// What the program reaches the simulated host's running objects through, given them; a caller
// may put its own objects in between.
using HostAccess =
    std::function<automation::RunningObjects&(automation::RunningObjects& simulated)>;

struct RunHooks {
    HostAccess access;  // nothing: the program reaches the simulated host directly
    bool record_calls = false;
};

// Runs Main once in the scenario's edition and locale. Prompts take the scenario's answers,
// or lines from the terminal when it has none; notices and prompts are printed to `output`.
// Throws ScenarioError for a host the scenario describes wrongly.
RunResult RunScenario(const runner::Scenario& scenario, const Terminal& terminal,
                      std::ostream& output, const RunHooks& hooks = {});

}  // namespace tolvane::tools
