// A host description that cannot be used is refused at once, with one line naming the file
// and the fault.
#include <gtest/gtest.h>

#include "sim/scenario_error.h"
#include "tests/sim/sim_rig.h"

namespace tolvane::sim::testing {
namespace {

TEST(ScenarioErrors, NameTheFileAndTheFault) {
    struct Case {
        const char* host;
        const char* message;
    };
    const Case cases[] = {
        {R"({"active": "Gone.asm"})",
         R"(test.json: "active" names an unknown document "Gone.asm")"},
        {R"({"documents": {"Top.asm": {"kind": 3, "occurrences": [{"document": "Gone.par"}]}}})",
         R"(test.json: occurrence 1 of document "Top.asm" names an unknown document "Gone.par")"},
        {R"({"documents": {"A.asm": {"kind": 3, "occurrences": [{"document": "B.asm"}]},
                           "B.asm": {"kind": 3, "occurrences": [{"document": "A.asm"}]}}})",
         R"(test.json: document "A.asm" contains itself)"},
        {R"({"faults": [{"operation": "Explode", "error": {"number": 1}}]})",
         R"(test.json: fault 1 names an unknown operation "Explode")"},
        {R"({"faults": [{"operation": "FirstModel", "target": "Gone.par", "error": {"number": 1}}]})",
         R"(test.json: fault 1 names an unknown document "Gone.par")"},
        {R"({"faults": [{"operation": "ListCount"}]})",
         R"(test.json: fault 1 needs either "error" or "returns")"},
        {R"({"faults": [{"operation": "AttachHost", "returns": 1}]})",
         R"(test.json: fault 1: AttachHost can only return null)"},
        {R"({"faults": [{"operation": "ListCount", "returns": {"type": "int16", "value": 32768}}]})",
         R"(test.json: fault 1: "returns" must be a number, a text, true, false, null or a typed value)"},
        {R"({"faults": [{"operation": "ListCount", "returns": {"type": "null", "value": 0}}]})",
         R"(test.json: fault 1: "returns" must be a number, a text, true, false, null or a typed value)"},
        {R"({"faults": [{"operation": "ListCount", "returns": {"type": "currency"}}]})",
         R"(test.json: fault 1: "returns" must be a number, a text, true, false, null or a typed value)"},
        {R"({"faults": [{"operation": "ListCount", "index": 1, "returns": 1}]})",
         R"(test.json: fault 1: only ListItem has an index)"},
        {R"({"faults": [{"operation": "ListCount", "times": -1, "returns": 1}]})",
         R"(test.json: fault 1: "times" must not be negative)"},
        {R"({"faults": [{"operation": "ListCount", "error": {"description": "x"}}]})",
         R"(test.json: fault 1: "error" needs a 32-bit "number")"},
        {R"({"documents": {"A": {"kind": [1]}}})",
         R"(test.json: document "A": "kind" must be a number, a text, true, false or null)"},
        {R"({"documents": {"A": {"kind": 1, "models": -1}}})",
         R"(test.json: document "A": "models" must not be negative)"},
        {R"({"documents": {"A": {"kind": 1, "density": "heavy"}}})",
         R"(test.json: document "A": "density" must be a number)"},
        {R"({"documents": {"A": {"occurrences": [{"document": "A", "has_childern": true}]}}})",
         R"(test.json: occurrence 1 of document "A" has an unknown field "has_childern")"},
        {R"({"documents": {"A\nB": {"kind": {}}}})",
         R"(test.json: document "A\nB": "kind" must be a number, a text, true, false or null)"},
        {R"({"running": "yes"})", R"(test.json: host: "running" must be true or false)"},
        {R"({"declarations": ["method"]})", R"(test.json: "declarations" must be an object)"},
        {R"({"declarations": {"Items": "method"}})",
         R"(test.json: "declarations" has an unknown field "Items")"},
        {R"({"declarations": {"Item": "function"}})",
         R"(test.json: "declarations": "Item" must be "method" or "property")"},
        {R"({"declarations": {"Models": true}})",
         R"(test.json: "declarations": "Models" must be "indexed" or "collection")"},
        {R"([])", R"(test.json: host must be an object)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.host);
        Transcript transcript;
        try {
            SimulatedHost host(nlohmann::json::parse(c.host), "test.json", transcript);
            ADD_FAILURE() << "accepted";
        } catch (const ScenarioError& error) {
            EXPECT_EQ(error.what(), std::string(c.message));
        }
    }
}

}  // namespace
}  // namespace tolvane::sim::testing
