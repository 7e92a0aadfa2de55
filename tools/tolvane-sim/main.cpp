// tolvane-sim: one run of the program on the simulated host described by a scenario file,
// optionally written out as a transcript and checked against the scenario's expectations.
#include <unistd.h>

#include <iostream>
#include <string>
#include <vector>

#include "runner/run_verdict.h"
#include "runner/runner_main.h"
#include "tools/tolvane-sim/scenario_run.h"

namespace {

namespace sim = tolvane::sim;
namespace tools = tolvane::tools;

constexpr char kName[] = "tolvane-sim";
constexpr char kUsage[] =
    "usage: tolvane-sim [--edition english|german] [--declarations Item=method|property,"
    "Models=indexed|collection]\n"
    "                   [--transcript FILE] [--check] SCENARIO.json";

int Run(const sim::RunnerOptions& options, const sim::Scenario& scenario) {
    const tools::Terminal terminal{std::cin, isatty(STDIN_FILENO) == 1};
    const tools::RunResult result = tools::RunScenario(scenario, terminal, std::cout);
    if (options.transcript_path) sim::WriteTranscript(*options.transcript_path, result.events);
    return sim::Verdict(kName, scenario, result.events, result.held_references,
                        result.call_violations, options.check, std::cerr);
}

}  // namespace

int main(int argc, char** argv) {
    const sim::Runner runner{kName, kUsage, {}, Run};
    return sim::RunnerMain(runner, std::vector<std::string>(argv + 1, argv + argc));
}
