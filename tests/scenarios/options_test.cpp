// The runner's command line.
#include "tools/tolvane-sim/options.h"

#include <gtest/gtest.h>

namespace {

using tolvane::tools::ParseOptions;
using tolvane::tools::UsageError;

TEST(ParseOptions, TakesEveryOptionInAnyOrder) {
    // The scenario path stands between options here, so it is recognised by not being an option or
    // an option's value, not by coming last.
    const auto options =
        ParseOptions({"--check", "s.json", "--transcript", "out.json", "--edition", "german"});
    EXPECT_TRUE(options.check);
    EXPECT_EQ(options.edition, "german");
    EXPECT_EQ(options.transcript_path, "out.json");
    EXPECT_EQ(options.scenario_path, "s.json");

    const auto plain = ParseOptions({"s.json"});
    EXPECT_FALSE(plain.check);
    // An option not given stays nullopt, which lets the caller tell it from one that was given.
    EXPECT_EQ(plain.edition, std::nullopt);
    EXPECT_EQ(plain.transcript_path, std::nullopt);
}

TEST(ParseOptions, RefusesUnusableCommandLines) {
    // In turn: no scenario, with and without an option, two scenarios, an unknown edition, two
    // options whose value is missing at the end, and an unknown option.
    const std::vector<std::vector<std::string>> command_lines = {
        {},
        {"--check"},
        {"a.json", "b.json"},
        {"--edition", "french", "s.json"},
        {"s.json", "--edition"},
        {"s.json", "--transcript"},
        {"--verbose", "s.json"},
    };
    for (const auto& arguments : command_lines) {
        EXPECT_THROW(ParseOptions(arguments), UsageError) << ::testing::PrintToString(arguments);
    }
}

// Without --help, a command line that names no scenario throws UsageError.
TEST(ParseOptions, HelpNeedsNoScenario) { EXPECT_TRUE(ParseOptions({"--help"}).help); }

}  // namespace
