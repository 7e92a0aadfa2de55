// A host description that cannot be used is refused at once, with one line naming the file
// and the fault.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/sim/sim_rig.h"

namespace tolvane::sim::testing {
namespace {

// The line the host description, written as JSON, is refused with.
std::string RefusalOf(const char* host) { return testing::RefusalOf(nlohmann::json::parse(host)); }

// One line for each kind of fault, word for word.
TEST(ScenarioErrors, EachKindOfFaultHasItsLine) {
    struct Case {
        const char* fault;
        const char* host;
        const char* line;
    };
    // Positions in the lines count from 1. The typed value 32768 is one more than an int16 can
    // hold. In the cycle, A.asm holds B.asm, which holds A.asm again, and the line names A.asm.
    // The name with a line break is shown in its escaped form, which keeps the refusal on one
    // line.
    const Case cases[] = {
        {"not an object", R"([])", R"(test.json: host must be an object)"},
        {"wrong type", R"({"documents": {"A": {"kind": [1]}}})",
         R"(test.json: document "A": "kind" must be a number, a text, true, false or null)"},
        {"missing field", R"({"faults": [{"operation": "ListCount"}]})",
         R"(test.json: fault 1 needs one of "error", "returns" and "raw")"},
        {"unknown field",
         R"({"documents": {"A": {"occurrences": [{"document": "A", "has_childern": true}]}}})",
         R"(test.json: occurrence 1 of document "A" has an unknown field "has_childern")"},
        {"out of range", R"({"faults": [{"operation": "ListCount", "times": -1, "returns": 1}]})",
         R"(test.json: fault 1: "times" must not be negative)"},
        {"a typed value out of its type's range",
         R"({"faults": [{"operation": "ListCount", "returns": {"type": "int16", "value": 32768}}]})",
         R"(test.json: fault 1: "returns" must be a number, a text, true, false, null or a typed value)"},
        {"unknown reference", R"({"active": "Gone.asm"})",
         R"(test.json: "active" names an unknown document "Gone.asm")"},
        {"cycle", R"({"documents": {"A.asm": {"kind": 3, "occurrences": [{"document": "B.asm"}]},
                                   "B.asm": {"kind": 3, "occurrences": [{"document": "A.asm"}]}}})",
         R"(test.json: document "A.asm" contains itself)"},
        {"a name that holds a line break", R"({"documents": {"A\nB": {"kind": {}}}})",
         R"(test.json: document "A\nB": "kind" must be a number, a text, true, false or null)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fault);
        // The whole line is compared, so a change of wording in the host's messages has to be made
        // here too. The next test looks only for parts of the line.
        EXPECT_EQ(RefusalOf(c.host), c.line);
    }
}

// The other faults of each kind: one line, naming the file and where the fault is.
TEST(ScenarioErrors, EveryFaultNamesTheFileAndWhereItIs) {
    struct Case {
        const char* host;
        // Pieces of text that must each appear somewhere in the line, in no set order.
        std::vector<const char*> names;
    };
    // Some entries are well formed but do not suit the operation: AttachHost cannot return 1, and
    // the line must mention null; ListCount takes no index. Others are incomplete or
    // contradictory: an error without its number, a typed null that carries a value.
    const Case cases[] = {
        {R"({"documents": {"Top.asm": {"kind": 3, "occurrences": [{"document": "Gone.par"}]}}})",
         {"occurrence 1 of document \"Top.asm\"", "\"Gone.par\""}},
        {R"({"faults": [{"operation": "Explode", "error": {"number": 1}}]})",
         {"fault 1", "\"Explode\""}},
        {R"({"faults": [{"operation": "FirstModel", "target": "Gone.par", "error": {"number": 1}}]})",
         {"fault 1", "\"Gone.par\""}},
        {R"({"faults": [{"operation": "AttachHost", "returns": 1}]})",
         {"fault 1", "AttachHost", "null"}},
        {R"({"faults": [{"operation": "ListCount", "returns": {"type": "null", "value": 0}}]})",
         {"fault 1", "\"returns\""}},
        {R"({"faults": [{"operation": "ListCount", "returns": {"type": "currency"}}]})",
         {"fault 1", "\"returns\""}},
        {R"({"faults": [{"operation": "ListCount", "index": 1, "returns": 1}]})",
         {"fault 1", "index"}},
        {R"({"faults": [{"operation": "ListCount", "error": {"description": "x"}}]})",
         {"fault 1", "\"error\"", "\"number\""}},
        {R"({"documents": {"A": {"kind": 1, "models": -1}}})", {"document \"A\"", "\"models\""}},
        {R"({"documents": {"A": {"kind": 1, "density": "heavy"}}})",
         {"document \"A\"", "\"density\""}},
        {R"({"running": "yes"})", {"host", "\"running\""}},
        {R"({"declarations": ["method"]})", {"\"declarations\""}},
        {R"({"declarations": {"Items": "method"}})", {"\"declarations\"", "\"Items\""}},
        {R"({"declarations": {"Item": "function"}})", {"\"declarations\"", "\"Item\""}},
        {R"({"declarations": {"Models": true}})", {"\"declarations\"", "\"Models\""}},
        {R"({"declarations": {"NestedAsTop": "by id"}})",
         {"\"declarations\"", "\"NestedAsTop\"", "\"named\" or \"default\""}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.host);
        const std::string line = RefusalOf(c.host);
        // Searching backwards from position 0 can match only at the very start, so this checks
        // that the line begins with the file's name.
        EXPECT_EQ(line.rfind("test.json: ", 0), 0u) << line;
        EXPECT_EQ(line.find('\n'), std::string::npos) << line;
        for (const char* name : c.names) {
            EXPECT_NE(line.find(name), std::string::npos) << line << "\nnames not " << name;
        }
    }
}

// A fault aimed at what no call reaches would never fire: its target must be the exact path of
// an occurrence below the active document, or "" where the top list or the application is
// meant. An index beyond the list stays: a fault on the count can make it reachable.
TEST(ScenarioErrors, AFaultThatCanNeverFireIsRefused) {
    struct Case {
        const char* operation;
        const char* target;
        const char* refusal;  // what follows the operation and target; null: accepted
    };
    const char* const kNoOccurrence = ", which is no occurrence below the active document";
    // The active document holds Sub.asm, with two parts in it, and then two parts. So "1/2"
    // exists, while "1/3" is past the end and "2/1" looks below a part. " 2", "02" and "+2" are
    // refused although a lenient number reader would take them for 2. The twenty-digit index
    // exceeds 64 bits and must not wrap round to a valid one. An empty target suits the list
    // operations, where it means the top list, but not ItemDocument, which needs an occurrence.
    const Case cases[] = {
        {"NestedList", "1/2", nullptr},
        {"ItemHasChildren", "3", nullptr},
        {"ListCount", "", nullptr},
        {"ListCount", "2", nullptr},  // a part's list, which is empty
        {"ListEnumerator", "1", nullptr},
        {"ActiveKind", "", nullptr},
        {"NestedList", "7", kNoOccurrence},
        {"NestedList", "2/", kNoOccurrence},
        {"NestedList", "x", kNoOccurrence},
        {"NestedList", "0", kNoOccurrence},
        {"NestedList", " 2", kNoOccurrence},
        {"NestedList", "02", kNoOccurrence},
        {"NestedList", "+2", kNoOccurrence},
        {"NestedList", "1//2", kNoOccurrence},
        {"NestedAsTop", "1/3", kNoOccurrence},
        {"ItemDocument", "2/1", kNoOccurrence},
        {"ItemDocument", "99999999999999999999", kNoOccurrence},
        {"ItemDocument", "", kNoOccurrence},
        {"ListItem", "4", ", which is neither \"\" nor an occurrence below the active document"},
        {"ListEnumerator", "1/9",
         ", which is neither \"\" nor an occurrence below the active document"},
        {"AttachHost", "1", ", but the application's target is \"\""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.operation) + " at \"" + c.target + "\"");
        // The host is parsed anew for each case, so a fault added for one case does not carry over
        // to the next.
        nlohmann::json host = nlohmann::json::parse(R"({
          "active": "Top.asm",
          "documents": {
            "Top.asm": {"kind": 3, "occurrences": [
              {"document": "Sub.asm"}, {"document": "Bolt.par"}, {"document": "Bolt.par"}]},
            "Sub.asm": {"kind": 3, "occurrences": [{"document": "Bolt.par"}, {"document": "Bolt.par"}]},
            "Bolt.par": {"kind": 1}
          }})");
        // The braces make an array holding one object, hence "fault 1" in the expected lines.
        // Returning 1 is itself wrong for AttachHost, but with the target "1" it is the target
        // that is reported.
        host["faults"] = {{{"operation", c.operation}, {"target", c.target}, {"returns", 1}}};
        // The target is written out as JSON, which gives it the quotes the refusal shows around
        // it. A null refusal stands for a description that is taken, for which the helper answers
        // "accepted".
        const std::string expected = c.refusal
                                         ? std::string("test.json: fault 1 aims ") + c.operation +
                                               " at " + nlohmann::json(c.target).dump() + c.refusal
                                         : "accepted";
        // The qualified name is needed: the function of the same name in this file takes JSON text
        // and hides the one that takes a parsed description.
        EXPECT_EQ(testing::RefusalOf(host), expected);
    }
    // With no active document there is nothing for a path to lead through, so even "1" is refused.
    EXPECT_EQ(
        RefusalOf(R"({"faults": [{"operation": "NestedList", "target": "1", "returns": 1}]})"),
        R"(test.json: fault 1 aims NestedList at "1", which is no occurrence below the active document)");
    // The top list here is empty, so index 9 is beyond it, yet the description is accepted: the
    // target is checked against the tree, but the index is not checked against the list's length.
    EXPECT_EQ(RefusalOf(R"({"active": "A.asm", "documents": {"A.asm": {"kind": 3}},
                            "faults": [{"operation": "ListItem", "target": "", "index": 9,
                                        "returns": 1}]})"),
              "accepted");
}

}  // namespace
}  // namespace tolvane::sim::testing
