// What a run comes to: every fault reported on its own line, the gravest deciding the status.
#include "runner/run_verdict.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>

namespace {

using nlohmann::json;
using tolvane::runner::ExitStatus;
using tolvane::runner::Verdict;

// Stands both in the scenario's expectation and in what the matching run left, so that those two
// lists compare equal.
const json kComplete = {
    {"notice",
     {{"kind", "information"}, {"caption", "Tolvane"}, {"text", "Tolvane is complete."}}}};

// What one run left behind.
struct RunLeft {
    json events;
    std::size_t held_references;
    std::vector<std::string> violations;
};

TEST(Verdict, ReportsEveryFaultAndGivesTheGravestStatus) {
    tolvane::runner::Scenario scenario;
    scenario.path = "s.json";
    scenario.expect = json::array({kComplete});
    const RunLeft matching{json::array({kComplete}), 0, {}};
    // This run and the next two leave no events where one is expected, so each also counts as a
    // mismatch once the check is on.
    const RunLeft differing{json::array(), 0, {}};
    const RunLeft holding{json::array(), 2, {}};
    const RunLeft violating{json::array(), 1, {"ListItem: index passed as 32-bit"}};

    struct Case {
        const RunLeft& run;
        bool check;
        ExitStatus status;
        int lines;
    };
    // Lines add up while the status is only the gravest. With the check on, the last run gives one
    // line for the mismatch, one for its held reference and one for its violation, so 3. Two held
    // references share a single line, so the run before it gives 2 with its mismatch.
    const Case cases[] = {
        {matching, true, tolvane::runner::kPassed, 0},
        {differing, false, tolvane::runner::kPassed, 0},
        {differing, true, tolvane::runner::kMismatch, 1},
        {holding, true, tolvane::runner::kReferencesHeld, 2},
        {violating, true, tolvane::runner::kCallViolations, 3},
    };
    for (const Case& c : cases) {
        std::ostringstream diagnostics;
        EXPECT_EQ(Verdict("tolvane-sim", scenario, c.run.events, c.run.held_references,
                          c.run.violations, c.check, diagnostics),
                  c.status)
            << diagnostics.str();
        const std::string printed = diagnostics.str();
        EXPECT_EQ(std::count(printed.begin(), printed.end(), '\n'), c.lines) << printed;
    }

    // Without the check the missing event goes unreported, but held references and violations
    // still are, in this order, each line led by the runner's name and the scenario's path.
    std::ostringstream diagnostics;
    Verdict("hostsim", scenario, violating.events, violating.held_references, violating.violations,
            false, diagnostics);
    EXPECT_EQ(diagnostics.str(),
              "hostsim: s.json: the program left 1 host reference(s) held\n"
              "hostsim: s.json: call violation: ListItem: index passed as 32-bit\n");
}

}  // namespace
