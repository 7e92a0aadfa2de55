// What every scenario runner's main() does around its own run: the command line, help, the
// scenario to run, the transcript file, and every failure turned into one diagnostic line.
#pragma once

#include <functional>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "runner/runner_options.h"
#include "runner/scenario.h"

namespace tolvane::runner {

struct Runner {
    const char* name;  // starts every diagnostic line
    const char* usage;
    std::vector<ValueOption> own_options;
    // One run of the scenario; gives the exit status. May throw ScenarioError or any
    // std::exception, which make the scenario unusable.
    std::function<int(const RunnerOptions& options, const Scenario& scenario)> run;
};

// Parses the arguments after the program name, prints the usage for --help or after a usage
// error, and otherwise runs the scenario: gives the run's status, or kUnusable when the
// command line or the scenario cannot be used.
int RunnerMain(const Runner& runner, const std::vector<std::string>& arguments);

// The scenario file with the command line's edition, locale and declarations in place of its
// own.
// Throws ScenarioError, also for --check on a scenario that has no expectations to check.
Scenario ScenarioToRun(const RunnerOptions& options);

// Pretty-printed UTF-8 JSON; `path` is UTF-8 too. Throws ScenarioError when it cannot be written.
void WriteTranscript(const std::string& path, const nlohmann::json& events);

}  // namespace tolvane::runner
