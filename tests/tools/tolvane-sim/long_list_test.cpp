// Lists of the largest length a 16-bit count allows are walked to their end, at the top and
// below it; the loop's end after the last item is no failure. A chain of sub-assemblies is
// walked to its deepest part whatever its depth.
#include <gtest/gtest.h>

#include <sstream>

#include "tools/tolvane-sim/scenario_run.h"

namespace {

using nlohmann::json;

constexpr int kLongest = 32767;

// An assembly whose `owner` document holds kLongest occurrences of one computed part.
tolvane::sim::Scenario LongListScenario(bool nested) {
    json washers = json::array();
    for (int i = 0; i < kLongest; ++i) washers.push_back({{"document", "Washer.par"}});
    json documents = {{"Washer.par", {{"kind", 1}, {"density", 7850}}}};
    if (nested) {
        documents["Top.asm"] = {{"kind", 3}, {"occurrences", {{{"document", "Box.asm"}}}}};
        documents["Box.asm"] = {{"kind", 3}, {"occurrences", washers}};
    } else {
        documents["Top.asm"] = {{"kind", 3}, {"occurrences", washers}};
    }
    tolvane::sim::Scenario scenario;
    scenario.path = nested ? "long nested list" : "long top list";
    scenario.host = {{"active", "Top.asm"}, {"documents", documents}};
    return scenario;
}

TEST(LongList, EveryItemIsVisitedOnceAndTheRunEndsNormally) {
    const json computed = {
        {"notice",
         {{"kind", "information"},
          {"caption", "Information"},
          {"text", "Phsical Properties are already updated for file Washer.par"}}}};
    const json complete = {
        {"notice",
         {{"kind", "information"}, {"caption", "Tolvane"}, {"text", "Tolvane is complete."}}}};
    for (const bool nested : {false, true}) {
        std::istringstream no_input;
        std::ostringstream output;
        const auto result =
            tolvane::tools::RunScenario(LongListScenario(nested), {no_input}, output);

        ASSERT_EQ(result.events.size(), kLongest + 1u) << "nested: " << nested;
        for (int i = 0; i < kLongest; ++i) ASSERT_EQ(result.events[i], computed) << i;
        EXPECT_EQ(result.events.back(), complete) << "nested: " << nested;
        EXPECT_EQ(result.held_references, 0u);
        EXPECT_TRUE(result.call_violations.empty());
    }
}

// Sub-assemblies each holding the next, kLevels deep, the deepest holding one part: the walk
// alternates between its two nested walkers all the way down.
TEST(LongChain, AHundredThousandLevelsAreWalkedToTheDeepestPart) {
    constexpr int kLevels = 100000;
    json documents = {{"Pin.par", {{"kind", 1}, {"density", 7850}}}};
    for (int level = 0; level < kLevels; ++level) {
        const std::string below =
            level + 1 < kLevels ? "Level" + std::to_string(level + 1) + ".asm" : "Pin.par";
        documents["Level" + std::to_string(level) + ".asm"] = {
            {"kind", 3}, {"occurrences", {{{"document", below}}}}};
    }
    tolvane::sim::Scenario scenario;
    scenario.path = "long chain";
    scenario.host = {{"active", "Level0.asm"}, {"documents", documents}};

    std::istringstream no_input;
    std::ostringstream output;
    const auto result = tolvane::tools::RunScenario(scenario, {no_input}, output);
    const json pin = {{"notice",
                       {{"kind", "information"},
                        {"caption", "Information"},
                        {"text", "Phsical Properties are already updated for file Pin.par"}}}};
    const json complete = {
        {"notice",
         {{"kind", "information"}, {"caption", "Tolvane"}, {"text", "Tolvane is complete."}}}};
    EXPECT_EQ(result.events, json::array({pin, complete}));
    EXPECT_EQ(result.held_references, 0u);
    EXPECT_TRUE(result.call_violations.empty());
}

}  // namespace
