// Arbitrary bytes as a scenario file, taken as tolvane-sim takes one: read, the simulated host
// built from it, the program run on that host within a budget of calls and its events checked
// against the file's expectations. A file that cannot be used must end in a ScenarioError of
// one line; any other exception, a crash, a leak or undefined behaviour is a finding.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <sstream>
#include <string>

#include "runner/run_verdict.h"
#include "runner/scenario.h"
#include "tools/tolvane-sim/call_budget.h"
#include "tools/tolvane-sim/scenario_run.h"

namespace {

namespace runner = tolvane::runner;
namespace sim = tolvane::sim;
using tolvane::tools::CallBudget;

// Over three times the calls of the largest of the project's scenarios, the example assembly
// (between 1000 and 1500), yet few enough for thousands of runs a second.
constexpr std::size_t kCalls = 5000;

void Run(const runner::Scenario& scenario) {
    std::istringstream no_typing;  // without answers, every prompt is cancelled
    std::ostream discarded(nullptr);
    std::optional<CallBudget> budget;
    const auto result = tolvane::tools::RunScenario(
        scenario, {no_typing, false}, discarded,
        {[&](tolvane::automation::RunningObjects& host) -> tolvane::automation::RunningObjects& {
            return budget.emplace(host, kCalls);
        }});
    runner::Verdict("fuzz", scenario, result.events, result.held_references, result.call_violations,
                    /*check=*/true, discarded);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::istringstream file(std::string(reinterpret_cast<const char*>(data), size));
    try {
        Run(runner::ReadScenario(file, "fuzzed.json"));
    } catch (const sim::ScenarioError& error) {
        const std::string fault = error.what();
        if (fault.find_first_of("\r\n") != std::string::npos) {
            std::fprintf(stderr, "a fault of more than one line: %s\n", fault.c_str());
            std::abort();
        }
    } catch (const CallBudget::Spent&) {
    }
    return 0;
}
