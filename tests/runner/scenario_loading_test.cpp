// Reading scenario files: the defaults, and the one-line fault for a file that cannot be used.
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "runner/runner_main.h"
#include "runner/scenario.h"

namespace {

using tolvane::edition::Edition;
using tolvane::runner::LoadScenario;
using tolvane::runner::ScenarioToRun;
using tolvane::sim::ScenarioError;

// Writes scenario texts to temporary files and loads them by path, to pin the fields taken, the
// defaults that fill the gaps and the wording of the refusals. FaultOf turns a ScenarioError into
// its text, so a refusal can be compared as a string. ScenarioToRun is then driven with options
// filled in by hand, to show where the command line wins over the file. Written replaces a file of
// the same name and closes it before it returns the path, so one name can serve a whole table;
// binary mode keeps the bytes, and with them the reported columns, as given.
std::string Written(const std::string& name, const std::string& content) {
    std::string path = testing::TempDir() + name;
    std::ofstream(path, std::ios::binary) << content;
    return path;
}

// The fault LoadScenario reports for the file, or "loaded" when it reports none.
std::string FaultOf(const std::string& path) {
    // Nothing but ScenarioError is caught: an exception of the JSON library that got out of
    // LoadScenario would fail the test instead of passing for a fault.
    try {
        LoadScenario(path);
        return "loaded";
    } catch (const ScenarioError& error) {
        return error.what();
    }
}

TEST(LoadScenario, FillsInTheDefaults) {
    // An empty host object is the least a scenario can hold; the host itself has no default, as
    // the table of faults shows.
    const auto scenario = LoadScenario(Written("defaults.json", R"({"host": {}})"));
    EXPECT_EQ(scenario.edition, Edition::English);
    EXPECT_EQ(scenario.locale, "en-US");
    EXPECT_TRUE(scenario.answers.empty());
    // A missing expectation stays unset and does not become an empty list, because ScenarioToRun
    // refuses to check a scenario that has none.
    EXPECT_FALSE(scenario.expect.has_value());
}

TEST(LoadScenario, ReadsEveryField) {
    const auto scenario = LoadScenario(Written("full.json", R"({
        "description": "all of it", "edition": "german", "locale": "de-DE",
        "host": {"running": false}, "answers": ["2,5", null],
        "platform": {"faults": [
            {"operation": "AskText", "skip": 1, "times": 2,
             "error": {"number": 2147942414, "description": "No memory."}},
            {"operation": "ShowNotice", "error": {"number": -1}}]},
        "expect": [{"prompt": {"caption": "c", "text": "t", "answer": null}},
                   {"compute": {"document": "D.par", "density": 2.5}},
                   {"notice": {"kind": "error", "caption": "c", "text": "t",
                               "failure": {"number": -1, "description": ""}}}]})"));
    EXPECT_EQ(scenario.edition, Edition::German);
    EXPECT_EQ(scenario.locale, "de-DE");
    // The host's part is kept as the JSON it was written in, not turned into fields.
    EXPECT_EQ(scenario.host, nlohmann::json({{"running", false}}));
    ASSERT_EQ(scenario.answers.size(), 2u);
    EXPECT_EQ(scenario.answers[0], "2,5");
    // A null answer keeps its place in the list as an unset value; dropping it would shift the
    // answers after it.
    EXPECT_EQ(scenario.answers[1], std::nullopt);
    ASSERT_TRUE(scenario.expect.has_value());
    EXPECT_EQ(scenario.expect->size(), 3u);
    ASSERT_EQ(scenario.platform_faults.size(), 2u);
    const auto& prompt_fault = scenario.platform_faults[0];
    EXPECT_EQ(prompt_fault.operation, tolvane::runner::PlatformOperation::AskText);
    EXPECT_EQ(prompt_fault.window.skip, 1);
    EXPECT_EQ(prompt_fault.window.times, 2);
    // The file gives the number unsigned: 2147942414 is 0x8007000E, too large for a signed 32-bit
    // integer, and is stored as the same 32 bits, -2147024882. The fault below shows that a number
    // already written as negative is taken as well.
    EXPECT_EQ(prompt_fault.failure.number, static_cast<std::int32_t>(0x8007000E));
    EXPECT_EQ(prompt_fault.failure.description, "No memory.");
    const auto& notice_fault = scenario.platform_faults[1];
    EXPECT_EQ(notice_fault.operation, tolvane::runner::PlatformOperation::ShowNotice);
    // Left out, skip becomes 0 while times stays unset, so an omitted times can be told from any
    // count.
    EXPECT_EQ(notice_fault.window.skip, 0);
    EXPECT_EQ(notice_fault.window.times, std::nullopt);
    EXPECT_EQ(notice_fault.failure.number, -1);
}

TEST(LoadScenario, NamesTheFileAndTheFault) {
    struct Case {
        const char* content;
        // What follows the path in the message, or just the beginning of it where the JSON library
        // adds words of its own.
        const char* fault;
    };
    // Entries are counted from 1, so the 2 in ["1", 2] is answer 2. Columns count bytes from 1:
    // {"host": {} is 11 bytes long, so its missing brace is reported at column 12. In the text
    // with é, that letter fills columns 30 and 31, the byte E2 is column 32 and the bracket that
    // breaks its sequence is column 33. A duplicate key is reported at its closing quote, column
    // 19 for the second "host".
    const Case cases[] = {
        {R"({"host": {})", ": bad JSON: parse error at line 1, column 12"},
        {R"([1, 2])", ": a scenario is a JSON object"},
        {R"({"host": {}, "answer": ["1"]})", ": unknown field \"answer\""},
        {R"({"host": {}, "edition": "french"})", ": \"edition\" must be \"english\" or \"german\""},
        {R"({"host": {}, "locale": "fr-BE"})",
         ": \"locale\" must be \"en-US\" or \"de-DE\" or \"en-GB\" or \"fr-FR\" or \"de-CH\" or "
         "\"sv-SE\""},
        {R"({"edition": "german"})", ": \"host\" must be an object"},
        {R"({"host": {}, "answers": "1"})", ": \"answers\" must be a list"},
        {R"({"host": {}, "answers": ["1", 2]})", ": answer 2 must be a text or null"},
        {R"({"host": {}, "expect": {}})", ": \"expect\" must be a list of events"},
        {R"({"host": {}, "expect": [{"notise": {}}]})",
         ": expected event 1: unknown event \"notise\""},
        {R"({"host": {}, "expect": [{"notice": {"kind": "warning", "caption": "", "text": ""}}]})",
         ": expected event 1: notice: \"kind\" must be \"error\" or \"information\""},
        {R"({"host": {}, "expect": [{"prompt": {"caption": "", "text": ""}}]})",
         ": expected event 1: prompt: \"answer\" is missing"},
        {R"({"host": {}, "expect": [{"compute": {"document": "D", "density": "1"}}]})",
         ": expected event 1: compute: \"density\" must be a number"},
        {R"({"host": {}, "expect": [{"notice": {"kind": "error", "caption": "", "text": "", "icon": 16}}]})",
         ": expected event 1: notice: unknown field \"icon\""},
        {R"({"host": {}, "platform": []})", ": \"platform\" must be an object"},
        {R"({"host": {}, "platform": {"fault": []}})",
         ": \"platform\" has an unknown field \"fault\""},
        {R"({"host": {}, "platform": {"faults": [{"operation": "Beep", "error": {"number": 1}}]}})",
         ": platform fault 1 names an unknown operation \"Beep\": \"ShowNotice\" or \"AskText\""},
        {R"({"host": {}, "platform": {"faults": [{"operation": "AskText"}]}})",
         ": platform fault 1 needs an \"error\""},
        {R"({"host": {}, "platform": {"faults": [{"operation": "AskText", "returns": "1"}]}})",
         ": platform fault 1 has an unknown field \"returns\""},
        {R"({"host": {}, "platform": {"faults": [{"operation": "ShowNotice", "skip": -1, "error": {"number": 1}}]}})",
         ": platform fault 1: \"skip\" must not be negative"},
        {R"({"host": {}, "expect": [{"notice": {"kind": "error", "caption": "", "text": "", "failure": {"number": 1.5, "description": ""}}}]})",
         ": expected event 1: notice: failure: \"number\" must be an integer"},
        {R"({"host": {}, "expect": [{"prompt": {"caption": "", "text": "", "answer": null, "failure": {"number": 1}}}]})",
         ": expected event 1: prompt: failure: \"description\" is missing"},
        {R"({"host": {"documents": {"A": {"density": 1e400}}}})",
         ": bad JSON: number overflow parsing '1e400'"},
        {"{\"host\": {}, \"description\": \"\xff\"}",
         ": bad JSON: parse error at line 1, column 30: syntax error while parsing value - invalid "
         "string: ill-formed UTF-8 byte; last read: '\"<0xFF>'"},
        {"{\"host\": {}, \"description\": \"é\xe2\x28\"}",
         ": bad JSON: parse error at line 1, column 33: syntax error while parsing value - invalid "
         "string: ill-formed UTF-8 byte; last read: '\"é<0xE2>('"},
        {R"({"host": {}, "host": {"running": false}})",
         ": bad JSON: duplicate key \"host\" at line 1, column 19"},
        {"{\"host\": {\"documents\": {\n  \"A.par\": {},\n  \"A.par\": {\"kind\": 1}}}}",
         ": bad JSON: duplicate key \"A.par\" at line 3, column 9"},
        {R"({"host": {}, "a\nb": 1})", ": unknown field \"a\\nb\""},
        {R"({"host": {}, "expect": [{"x\ny": 1}]})", ": expected event 1: unknown event \"x\\ny\""},
    };
    for (const Case& c : cases) {
        const std::string path = Written("faulty.json", c.content);
        const std::string fault = FaultOf(path);
        // With a start position of 0, rfind can match only at the very beginning, so this asks
        // whether the message starts with the path and the fault.
        EXPECT_EQ(fault.rfind(path + c.fault, 0), 0u) << c.content << "\n gave: " << fault;
        // Keys and event names taken from the file may hold a line break, as in the last two
        // cases; the message has to show it as a backslash and an n to stay on one line.
        EXPECT_EQ(fault.find('\n'), std::string::npos) << fault;
    }
}

// Deep enough to exhaust the stack in a recursive copy of the parsed value, where no scenario
// needs more than a few levels.
TEST(LoadScenario, RefusesNestingFarDeeperThanAScenarios) {
    // The brackets balance, so the text is well-formed JSON and can be refused for its depth
    // alone.
    const std::string deep = std::string(100000, '[') + std::string(100000, ']');
    const std::string path =
        Written("deep.json", R"({"host": {"documents": {"A": {"name": )" + deep + "}}}}");
    // The whole message is compared here, not just its beginning as in the table of faults.
    EXPECT_EQ(FaultOf(path), path + ": bad JSON: nested deeper than 100 levels");
}

TEST(LoadScenario, ReportsAMissingFileAndAFolderInItsOwnWords) {
    const std::string missing = testing::TempDir() + "no-such-scenario.json";
    EXPECT_EQ(FaultOf(missing), missing + ": there is no such file");
    // TempDir names a folder that exists, so this path must not be reported as missing.
    const std::string folder = testing::TempDir();
    EXPECT_EQ(FaultOf(folder), folder + ": is a folder, not a scenario file");
}

TEST(ScenarioToRun, TakesTheCommandLinesEditionAndNeedsExpectForACheck) {
    tolvane::runner::RunnerOptions options;
    options.scenario_path = Written("unchecked.json", R"({"edition": "german", "host": {}})");
    options.edition = Edition::English;
    // The file says German and the options say English, so the result shows which one wins.
    // Without check, the lack of an expect is no fault.
    EXPECT_EQ(ScenarioToRun(options).edition, Edition::English);

    // The same file and options as before, with the flag alone changed, so the refusal can come
    // only from the missing expect.
    options.check = true;
    try {
        ScenarioToRun(options);
        ADD_FAILURE() << "a check without expectations was accepted";
    } catch (const ScenarioError& error) {
        EXPECT_EQ(error.what(), options.scenario_path + ": has no \"expect\" to check against");
    }
}

TEST(ScenarioToRun, TakesTheCommandLinesDeclarationsOverTheScenarios) {
    tolvane::runner::RunnerOptions options;
    options.declarations = {{"Models", "collection"}};
    options.scenario_path =
        Written("declared.json",
                R"({"host": {"declarations": {"Item": "property", "Models": "indexed"}}})");
    // The two sets are merged name by name: Models turns from indexed to collection, while Item,
    // which the command line does not mention, keeps property.
    EXPECT_EQ(ScenarioToRun(options).host.at("declarations"),
              R"({"Item": "property", "Models": "collection"})"_json);

    // A scenario that declares nothing still ends up with the command line's declarations, in a
    // member its host object did not have.
    options.scenario_path = Written("undeclared.json", R"({"host": {}})");
    EXPECT_EQ(ScenarioToRun(options).host.at("declarations"), R"({"Models": "collection"})"_json);
}

}  // namespace
