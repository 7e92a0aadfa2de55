// The scenario runners' command line: the options they share and those a runner adds.
#include "runner/runner_options.h"

#include <gtest/gtest.h>

namespace {

using tolvane::runner::ParseRunnerOptions;
using tolvane::runner::UsageError;
using tolvane::runner::ValueOption;

// A runner's own options, read into its own struct.
struct OwnOptions {
    // Stays unset unless the option is given, so an absent option can be told from one with an
    // empty value.
    std::optional<std::string> program;
    std::optional<std::string> count;
};

std::vector<ValueOption> OwnOptionsInto(OwnOptions& own) {
    // The handlers write straight into the caller's struct, which therefore has to outlive the
    // parse that runs them.
    return {{"--program", [&](const std::string& value) { own.program = value; }},
            {"--count", [&](const std::string& value) {
                 // A handler refuses a value by throwing UsageError, which has to come out of
                 // ParseRunnerOptions for the --count 0 lines further down.
                 if (value == "0") throw UsageError("--count must not be 0");
                 own.count = value;
             }}};
}

TEST(ParseRunnerOptions, TakesEveryOptionInAnyOrder) {
    // --check takes no value, so the s.json right after it is the scenario path; the other three
    // options here consume the word that follows them.
    const auto options = ParseRunnerOptions({"--check", "s.json", "--transcript", "out.json",
                                             "--edition", "german", "--locale", "de-CH"});
    EXPECT_TRUE(options.check);
    EXPECT_EQ(options.edition, tolvane::edition::Edition::German);
    EXPECT_EQ(options.locale, "de-CH");
    EXPECT_EQ(options.transcript_path, "out.json");
    EXPECT_EQ(options.scenario_path, "s.json");

    // Unset is not the same as a default: an edition given here overrides the scenario's own, so
    // the parser must not fill one in.
    const auto plain = ParseRunnerOptions({"s.json"});
    EXPECT_FALSE(plain.check);
    EXPECT_EQ(plain.edition, std::nullopt);
    EXPECT_EQ(plain.locale, std::nullopt);
    EXPECT_EQ(plain.transcript_path, std::nullopt);
}

TEST(ParseRunnerOptions, TakesDeclarationsFieldByField) {
    using Declarations = std::vector<std::pair<std::string, std::string>>;
    // One word carries the whole list: commas part the entries and an equals sign parts name from
    // kind, so this gives two pairs in the order written.
    EXPECT_EQ(ParseRunnerOptions({"--declarations", "Item=property,Models=collection", "s.json"})
                  .declarations,
              (Declarations{{"Item", "property"}, {"Models", "collection"}}));
    EXPECT_EQ(ParseRunnerOptions({"s.json", "--declarations", "Models=indexed"}).declarations,
              (Declarations{{"Models", "indexed"}}));
    EXPECT_EQ(ParseRunnerOptions({"--declarations", "NestedAsTop=default", "s.json"}).declarations,
              (Declarations{{"NestedAsTop", "default"}}));
    EXPECT_TRUE(ParseRunnerOptions({"s.json"}).declarations.empty());
}

TEST(ParseRunnerOptions, NamesTheChoicesWhenRefusingAnEditionOrALocale) {
    // The refusal spells out the accepted values, so a new edition or locale changes these texts,
    // and likewise the quoted lists among the scenario loader's faults.
    const std::pair<std::vector<std::string>, const char*> refusals[] = {
        {{"--edition", "french", "s.json"}, "--edition must be english or german, not \"french\""},
        {{"s.json", "--locale", "fr-BE"},
         "--locale must be en-US or de-DE or en-GB or fr-FR or de-CH or sv-SE, not \"fr-BE\""},
    };
    for (const auto& [arguments, refusal] : refusals) {
        try {
            ParseRunnerOptions(arguments);
            ADD_FAILURE() << ::testing::PrintToString(arguments) << " taken";
        } catch (const UsageError& error) {
            // Both sides are C strings; EXPECT_EQ would compare their addresses instead of the
            // characters.
            EXPECT_STREQ(error.what(), refusal);
        }
    }
}

TEST(ParseRunnerOptions, TakesTheRunnersOwnOptions) {
    OwnOptions own;
    // A runner's own options may stand on either side of the scenario path. Their values reach the
    // handlers, while the path still lands in the shared options.
    const auto options =
        ParseRunnerOptions({"--count", "3", "s.json", "--program", "p.exe"}, OwnOptionsInto(own));
    EXPECT_EQ(own.program, "p.exe");
    EXPECT_EQ(own.count, "3");
    EXPECT_EQ(options.scenario_path, "s.json");

    OwnOptions none;
    ParseRunnerOptions({"s.json"}, OwnOptionsInto(none));
    EXPECT_EQ(none.program, std::nullopt);
}

TEST(ParseRunnerOptions, RefusesUnusableCommandLines) {
    // --help does away with the need for a scenario but does not excuse a bad value after it.
    // Among the declarations, a trailing comma counts as a fault just as an unknown name, an
    // unknown kind or a lacking equals sign does.
    const std::vector<std::vector<std::string>> command_lines = {
        {},
        {"--check"},
        {"a.json", "b.json"},
        {"--edition", "french", "s.json"},
        {"s.json", "--edition"},
        {"s.json", "--locale"},
        {"--locale", "de_CH.UTF-8", "s.json"},
        {"s.json", "--transcript"},
        {"--verbose", "s.json"},
        {"s.json", "--program"},
        {"--count", "0", "s.json"},
        {"--help", "--count", "0"},
        {"--declarations", "Item=function", "s.json"},
        {"--declarations", "Items=method", "s.json"},
        {"--declarations", "Item", "s.json"},
        {"--declarations", "Item=method,", "s.json"},
        {"--declarations", "", "s.json"},
        {"s.json", "--declarations"},
    };
    for (const auto& arguments : command_lines) {
        OwnOptions own;
        // The runner's own options are offered to each line, so --program and --count fail here on
        // their values and not as unknown options.
        EXPECT_THROW(ParseRunnerOptions(arguments, OwnOptionsInto(own)), UsageError)
            << ::testing::PrintToString(arguments);
    }
    // An option is a runner's own only where that runner declares it.
    EXPECT_THROW(ParseRunnerOptions({"--program", "p.exe", "s.json"}), UsageError);
}

TEST(ParseRunnerOptions, HelpNeedsNoScenario) { EXPECT_TRUE(ParseRunnerOptions({"--help"}).help); }

}  // namespace
