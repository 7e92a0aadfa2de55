// Lists of the largest length a 16-bit count allows are walked to their end, at the top and
// below it; the loop's end after the last item is no failure. A chain of sub-assemblies is
// walked to its deepest part whatever its depth.
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "tools/tolvane-sim/scenario_run.h"

namespace {

using nlohmann::json;

constexpr int kLongest = 32767;

// A run of the English edition on a host whose active document is `active`, with no answer to
// give; it must leave nothing held and make no call in a wrong form.
tolvane::tools::RunResult CleanRun(const std::string& name, const char* active,
                                   const json& documents) {
    tolvane::runner::Scenario scenario;
    scenario.path = name;
    scenario.host = {{"active", active}, {"documents", documents}};
    std::istringstream no_input;
    std::ostringstream output;
    auto result = tolvane::tools::RunScenario(scenario, {no_input}, output);
    EXPECT_EQ(result.held_references, 0u) << name;
    EXPECT_TRUE(result.call_violations.empty()) << name;
    return result;
}

// A part with its density stored, and the notice that says so.
json ComputedPart() { return {{"kind", 1}, {"density", 7850}}; }
json AlreadyUpdated(const std::string& document) {
    return {{"notice",
             {{"kind", "information"},
              {"caption", "Information"},
              {"text", "Phsical Properties are already updated for file " + document}}}};
}

const json kComplete = {
    {"notice",
     {{"kind", "information"}, {"caption", "Tolvane"}, {"text", "Tolvane is complete."}}}};

json Assembly(const json& occurrences) { return {{"kind", 3}, {"occurrences", occurrences}}; }

TEST(LongList, EveryItemIsVisitedOnceAndTheRunEndsNormally) {
    json washers = json::array();
    for (int i = 0; i < kLongest; ++i) washers.push_back({{"document", "Washer.par"}});
    const json washer_notice = AlreadyUpdated("Washer.par");
    for (const bool nested : {false, true}) {
        SCOPED_TRACE(nested ? "nested" : "at the top");
        json documents = {{"Washer.par", ComputedPart()}};
        if (nested) {
            documents["Top.asm"] = Assembly({{{"document", "Box.asm"}}});
            documents["Box.asm"] = Assembly(washers);
        } else {
            documents["Top.asm"] = Assembly(washers);
        }
        const auto result =
            CleanRun(nested ? "long nested list" : "long top list", "Top.asm", documents);

        ASSERT_EQ(result.events.size(), kLongest + 1u);
        for (int i = 0; i < kLongest; ++i) ASSERT_EQ(result.events[i], washer_notice) << i;
        EXPECT_EQ(result.events.back(), kComplete);
    }
}

// Sub-assemblies each holding the next, kLevels deep, the deepest holding one part: the walk
// alternates between its two nested walkers all the way down.
TEST(LongChain, AHundredThousandLevelsAreWalkedToTheDeepestPart) {
    constexpr int kLevels = 100000;
    json documents = {{"Pin.par", ComputedPart()}};
    for (int level = 0; level < kLevels; ++level) {
        const std::string below =
            level + 1 < kLevels ? "Level" + std::to_string(level + 1) + ".asm" : "Pin.par";
        documents["Level" + std::to_string(level) + ".asm"] = Assembly({{{"document", below}}});
    }
    const auto result = CleanRun("long chain", "Level0.asm", documents);
    EXPECT_EQ(result.events, json::array({AlreadyUpdated("Pin.par"), kComplete}));
}

}  // namespace
