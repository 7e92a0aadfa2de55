// Every entry of the en-US and de-DE tables typed at the console's density prompt, in the
// edition whose users have that locale: scripted, and as a line piped in where the entry is one
// line. Each ends in a computation with the entry as the edition converts it, or in the
// invalid-density notice, and the run ends with the completion notice.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <sstream>
#include <string>

#include "tests/number_entries/number_entries.h"
#include "tools/tolvane-sim/scenario_run.h"

namespace {

using nlohmann::json;
using tolvane::entries::NumberEntry;

struct Edition {
    tolvane::edition::Edition edition;
    const char* locale;
    const char* title;
    bool scales;  // lb/in³ to kg/m³
};

constexpr Edition kEditions[] = {
    {tolvane::edition::Edition::English, "en-US", "Tolvane", true},
    {tolvane::edition::Edition::German, "de-DE", "Tolvane_ohne", false},
};

tolvane::runner::Scenario OnePart(const Edition& edition) {
    tolvane::runner::Scenario scenario;
    scenario.path = std::string(edition.locale) + " entries";
    scenario.edition = edition.edition;
    scenario.locale = edition.locale;
    scenario.host = {{"active", "Top.asm"},
                     {"documents",
                      {{"Top.asm", {{"kind", 3}, {"occurrences", {{{"document", "Bolt.par"}}}}}},
                       {"Bolt.par", {{"kind", 1}}}}}};
    return scenario;
}

std::uint64_t Bits(double value) {
    std::uint64_t bits = 0;
    std::memcpy(&bits, &value, sizeof bits);
    return bits;
}

// The run's events after the prompt: the computation or the notice, then the completion.
::testing::AssertionResult EndsAsTheTableSays(const tolvane::tools::RunResult& run,
                                              const NumberEntry& entry, const Edition& edition) {
    const json& events = run.events;
    if (events.size() != 3 || !events[0].contains("prompt") ||
        events[0]["prompt"]["answer"] != entry.text) {
        return ::testing::AssertionFailure()
               << "no prompt answered with the entry, then two events";
    }
    const json completion = {
        {"notice",
         {{"kind", "information"}, {"caption", edition.title}, {"text", "Tolvane is complete."}}}};
    if (events[2] != completion) return ::testing::AssertionFailure() << "no completion last";
    const double sent =
        entry.value && edition.scales ? *entry.value * 27.68 * 1000 : entry.value.value_or(0);
    if (entry.value && *entry.value > 0 && std::isfinite(sent)) {
        if (!events[1].contains("compute") ||
            Bits(events[1]["compute"]["density"].get<double>()) != Bits(sent)) {
            return ::testing::AssertionFailure() << "not a computation with " << sent;
        }
        return ::testing::AssertionSuccess();
    }
    const json invalid = {{"notice",
                           {{"kind", "error"},
                            {"caption", std::string(edition.title) + " Error"},
                            {"text", "Please enter a positive numeric Density value."}}}};
    if (events[1] != invalid) return ::testing::AssertionFailure() << "no invalid-density notice";
    return ::testing::AssertionSuccess();
}

TEST(ConsoleEntries, EachEndsInAComputationOrTheInvalidDensityNotice) {
    for (const Edition& edition : kEditions) {
        const auto* table = tolvane::entries::EntriesFor(edition.locale);
        ASSERT_NE(table, nullptr);
        for (const NumberEntry& entry : table->entries) {
            SCOPED_TRACE(std::string(edition.locale) + " " + tolvane::entries::Shown(entry.text));
            std::ostringstream output;

            tolvane::runner::Scenario scripted = OnePart(edition);
            scripted.answers = {entry.text};
            std::istringstream no_input;
            const auto run = tolvane::tools::RunScenario(scripted, {no_input}, output);
            EXPECT_TRUE(EndsAsTheTableSays(run, entry, edition)) << "scripted";
            EXPECT_EQ(run.held_references, 0u);

            // A line piped in ends at its line break, and a carriage return before it goes.
            if (entry.text.find('\n') != std::string::npos ||
                (!entry.text.empty() && entry.text.back() == '\r')) {
                continue;
            }
            std::istringstream line(entry.text + "\n");
            EXPECT_TRUE(EndsAsTheTableSays(
                tolvane::tools::RunScenario(OnePart(edition), {line}, output), entry, edition))
                << "piped";
        }
    }
}

}  // namespace
