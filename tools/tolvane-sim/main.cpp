// tolvane-sim: one run of the program on the simulated host described by a scenario file,
// optionally written out as a transcript and checked against the scenario's expectations.
#include <unistd.h>

#include <cstdlib>
#include <iostream>
#include <string>
#include <vector>

#include "runner/run_verdict.h"
#include "runner/runner_main.h"
#include "tools/tolvane-sim/scenario_run.h"

namespace {

namespace runner = tolvane::runner;
namespace tools = tolvane::tools;

constexpr char kName[] = "tolvane-sim";
constexpr char kUsage[] =
    "usage: tolvane-sim [--edition english|german] [--locale NAME]\n"
    "                   [--declarations Item=method|property,Models=indexed|collection,"
    "NestedAsTop=named|default]\n"
    "                   [--transcript FILE] [--check] SCENARIO.json";

// What scripts/demo tells about typing a density, from the environment: it cannot know whether
// the scenario is accepted and its answers are to be typed, which the run finds out.
constexpr char kNoteVariable[] = "TOLVANE_SIM_PROMPT_NOTE";

int Run(const runner::RunnerOptions& options, const runner::Scenario& scenario) {
    const char* note = std::getenv(kNoteVariable);
    const tools::Terminal terminal{std::cin, isatty(STDIN_FILENO) == 1, note ? note : ""};
    const tools::RunResult result = tools::RunScenario(scenario, terminal, std::cout);
    if (options.transcript_path) runner::WriteTranscript(*options.transcript_path, result.events);
    return runner::Verdict(kName, scenario, result.events, result.held_references,
                           result.call_violations, options.check, std::cerr);
}

}  // namespace

int main(int argc, char** argv) {
    const runner::Runner tolvane_sim{kName, kUsage, {}, Run};
    return runner::RunnerMain(tolvane_sim, std::vector<std::string>(argv + 1, argv + argc));
}
