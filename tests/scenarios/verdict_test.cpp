// What a run comes to: every fault reported on its own line, the gravest deciding the status.
#include "tools/tolvane-sim/verdict.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>

namespace {

using nlohmann::json;
using tolvane::tools::ExitStatus;
using tolvane::tools::RunResult;
using tolvane::tools::Verdict;

const json kComplete = {
    {"notice",
     {{"kind", "information"}, {"caption", "Tolvane"}, {"text", "Tolvane is complete."}}}};

TEST(Verdict, ReportsEveryFaultAndGivesTheGravestStatus) {
    tolvane::sim::Scenario scenario;
    scenario.path = "s.json";
    scenario.expect = json::array({kComplete});
    // The three values are the run's events, the number of host references still held at its end,
    // and its call violations.
    const RunResult matching{json::array({kComplete}), 0, {}};
    const RunResult differing{json::array(), 0, {}};
    // This result and the next also have an empty transcript, so with checking on they differ from
    // the expected events as well. Their faults add up instead of replacing one another.
    const RunResult holding{json::array(), 2, {}};
    const RunResult violating{json::array(), 1, {"ListItem: index passed as 32-bit"}};

    struct Case {
        // The reference points at one of the results above, which have to outlive the table.
        const RunResult& result;
        bool check;
        ExitStatus status;
        int lines;
    };
    // The statuses show the ranking: a call violation outweighs held references, which outweigh a
    // mismatch. The violating run prints three lines, one for each kind of fault, but returns only
    // the gravest status. The differing run passes without the check, since its events are then
    // not compared.
    const Case cases[] = {
        {matching, true, tolvane::tools::kPassed, 0},
        {differing, false, tolvane::tools::kPassed, 0},
        {differing, true, tolvane::tools::kMismatch, 1},
        {holding, true, tolvane::tools::kReferencesHeld, 2},
        {violating, true, tolvane::tools::kCallViolations, 3},
    };
    for (const Case& c : cases) {
        std::ostringstream diagnostics;
        EXPECT_EQ(Verdict(scenario, c.result, c.check, diagnostics), c.status) << diagnostics.str();
        const std::string printed = diagnostics.str();
        EXPECT_EQ(std::count(printed.begin(), printed.end(), '\n'), c.lines) << printed;
    }

    std::ostringstream diagnostics;
    // With the check off, the empty transcript goes unreported, while the held reference and the
    // violation are still printed, in that order.
    Verdict(scenario, violating, false, diagnostics);
    EXPECT_EQ(diagnostics.str(),
              "tolvane-sim: s.json: the program left 1 host reference(s) held\n"
              "tolvane-sim: s.json: call violation: ListItem: index passed as 32-bit\n");
}

}  // namespace
