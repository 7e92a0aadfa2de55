// tolvane-sim: one run of the program on the simulated host described by a scenario file,
// optionally written out as a transcript and checked against the scenario's expectations.
#include <unistd.h>

#include <cstddef>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

#include "sim/scenario.h"
#include "sim/transcript_check.h"
#include "tools/tolvane-sim/options.h"
#include "tools/tolvane-sim/scenario_run.h"

namespace {

using tolvane::sim::ScenarioError;
using tolvane::tools::RunResult;

enum ExitStatus {
    kPassed = 0,
    kMismatch = 1,
    kUnusable = 2,  // the scenario or the command line cannot be used
    kReferencesHeld = 3,
    kCallViolations = 4,
};

void WriteTranscript(const std::string& path, const nlohmann::json& events) {
    std::ofstream file(path, std::ios::binary);
    file << events.dump(2, ' ', false) << '\n';
    if (!file) throw ScenarioError(path + ": cannot be written");
}

// Every fault is reported; the exit status is that of the gravest.
int Verdict(const tolvane::sim::Scenario& scenario, const RunResult& result, bool check) {
    const std::string where = "tolvane-sim: " + scenario.path + ": ";
    int status = kPassed;
    if (check) {
        if (const auto difference =
                tolvane::sim::FirstDifference(*scenario.expect, result.events)) {
            std::cerr << where << *difference << '\n';
            status = kMismatch;
        }
    }
    if (result.held_references > 0) {
        std::cerr << where << "the program left " << result.held_references
                  << " host reference(s) held\n";
        status = kReferencesHeld;
    }
    for (const std::string& violation : result.call_violations) {
        std::cerr << where << "call violation: " << violation << '\n';
        status = kCallViolations;
    }
    return status;
}

int Run(const tolvane::tools::RunOptions& options) {
    tolvane::sim::Scenario scenario = tolvane::sim::LoadScenario(options.scenario_path);
    if (options.edition) scenario.edition = *options.edition;
    if (options.check && !scenario.expect) {
        throw ScenarioError(scenario.path + ": has no \"expect\" to check against");
    }
    const tolvane::tools::Terminal terminal{std::cin, isatty(STDIN_FILENO) == 1};
    const RunResult result = tolvane::tools::RunScenario(scenario, terminal, std::cout);
    if (options.transcript_path) WriteTranscript(*options.transcript_path, result.events);
    return Verdict(scenario, result, options.check);
}

}  // namespace

int main(int argc, char** argv) {
    tolvane::tools::RunOptions options;
    try {
        options = tolvane::tools::ParseOptions(std::vector<std::string>(argv + 1, argv + argc));
    } catch (const tolvane::tools::UsageError& error) {
        std::cerr << "tolvane-sim: " << error.what() << '\n' << tolvane::tools::kUsage << '\n';
        return kUnusable;
    }
    if (options.help) {
        std::cout << tolvane::tools::kUsage << '\n';
        return kPassed;
    }
    try {
        return Run(options);
    } catch (const ScenarioError& error) {
        std::cerr << "tolvane-sim: " << error.what() << '\n';
    } catch (const std::exception& error) {
        std::cerr << "tolvane-sim: " << options.scenario_path << ": " << error.what() << '\n';
    }
    return kUnusable;
}
