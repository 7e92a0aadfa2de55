// tolvane-sim: one run of the program on the simulated host described by a scenario file,
// optionally written out as a transcript and checked against the scenario's expectations.
#include <unistd.h>

#include <fstream>
#include <iostream>
#include <string>
#include <vector>

#include "sim/scenario.h"
#include "tools/tolvane-sim/options.h"
#include "tools/tolvane-sim/scenario_run.h"
#include "tools/tolvane-sim/verdict.h"

namespace {

namespace tools = tolvane::tools;
using tolvane::sim::ScenarioError;

void WriteTranscript(const std::string& path, const nlohmann::json& events) {
    std::ofstream file(path, std::ios::binary);
    file << events.dump(2, ' ', false) << '\n';
    if (!file) throw ScenarioError(path + ": cannot be written");
}

int Run(const tools::RunOptions& options) {
    tolvane::sim::Scenario scenario = tolvane::sim::LoadScenario(options.scenario_path);
    if (options.edition) scenario.edition = *options.edition;
    if (options.check && !scenario.expect) {
        throw ScenarioError(scenario.path + ": has no \"expect\" to check against");
    }
    const tools::Terminal terminal{std::cin, isatty(STDIN_FILENO) == 1};
    const tools::RunResult result = tools::RunScenario(scenario, terminal, std::cout);
    if (options.transcript_path) WriteTranscript(*options.transcript_path, result.events);
    return tools::Verdict(scenario, result, options.check, std::cerr);
}

}  // namespace

int main(int argc, char** argv) {
    tools::RunOptions options;
    try {
        options = tools::ParseOptions(std::vector<std::string>(argv + 1, argv + argc));
    } catch (const tools::UsageError& error) {
        std::cerr << "tolvane-sim: " << error.what() << '\n' << tools::kUsage << '\n';
        return tools::kUnusable;
    }
    if (options.help) {
        std::cout << tools::kUsage << '\n';
        return tools::kPassed;
    }
    try {
        return Run(options);
    } catch (const ScenarioError& error) {
        std::cerr << "tolvane-sim: " << error.what() << '\n';
    } catch (const std::exception& error) {
        std::cerr << "tolvane-sim: " << options.scenario_path << ": " << error.what() << '\n';
    }
    return tools::kUnusable;
}
