// Faults from the scenario: which calls they catch (operation, target path or document, index),
// how many (skip, times), what those calls do instead, and which fault wins when several match.
#include <gtest/gtest.h>

#include <functional>

#include "tests/sim/sim_rig.h"

namespace tolvane::sim::testing {
namespace {

// Sub.asm stands at 2 and at 3, so 2/1 and 3/1 are both Plate.psm, and Bolt.par is found at 1, 2/2
// and 3/2. Faults aimed at a path and faults aimed at a document can thus be told apart.
const nlohmann::json kDocuments = R"({
  "Top.asm": {"kind": 3, "occurrences": [
    {"document": "Bolt.par"}, {"document": "Sub.asm"}, {"document": "Sub.asm"}]},
  "Sub.asm": {"kind": 3, "occurrences": [{"document": "Plate.psm"}, {"document": "Bolt.par"}]},
  "Bolt.par": {"kind": 1},
  "Plate.psm": {"kind": 4}
})"_json;

// The text must be a JSON array of faults, in the order they are to be tried; parse throws on
// malformed text.
SimRig RigWithFaults(const char* faults) {
    return SimRig({{"active", "Top.asm"},
                   {"documents", kDocuments},
                   {"faults", nlohmann::json::parse(faults)}});
}

// One letter per call: S for success, F for failure.
std::string Pattern(const std::function<bool()>& call, int calls) {
    // The calls run one after another on whatever the callable holds, so the nth letter is the nth
    // call and the string shows the fault's counts moving on.
    std::string pattern;
    for (int i = 0; i < calls; ++i) pattern += call() ? 'S' : 'F';
    return pattern;
}

// With skip 1 and times 2 the first call passes, the second and third are caught and the rest pass
// again, which gives SFFSS.
TEST(Faults, SkipLetsCallsPassThenTimesCallsAreCaught) {
    struct Case {
        const char* counts;
        const char* pattern;
    };
    // Without skip the fault starts at the first call, and without times it never runs out within
    // the five calls. A times of 0 is not the same as leaving it out: it catches nothing.
    const Case cases[] = {
        {R"({})", "FFFFF"},
        {R"({"times": 1})", "FSSSS"},
        {R"({"skip": 2, "times": 1})", "SSFSS"},
        {R"({"skip": 1, "times": 2})", "SFFSS"},
        {R"({"skip": 3})", "SSSFF"},
        {R"({"times": 0})", "SSSSS"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.counts);
        nlohmann::json fault = nlohmann::json::parse(c.counts);
        // update adds these keys to the counts already parsed. The two sets of keys do not
        // overlap, so skip and times survive.
        fault.update({{"operation", "DocumentName"},
                      {"target", "Bolt.par"},
                      {"error", {{"number", -2147467259}, {"description", "Locked."}}}});
        // The braces around fault make an array of one, the form the scenario expects.
        SimRig rig({{"active", "Top.asm"}, {"documents", kDocuments}, {"faults", {fault}}});
        // Reaching the document makes no DocumentName call, so the fault's counts are still
        // untouched when the pattern begins.
        const ObjectRef document = rig.DocumentAt("1");
        EXPECT_EQ(Pattern([&] { return rig.link.DocumentName(document).ok(); }, 5), c.pattern);
    }
}

TEST(Faults, ErrorReachesTheProgramAsTheHostsOwnReport) {
    struct Case {
        const char* error;
        std::int32_t number;
        const char* description;
    };
    // Both rows carry the same 32 bits: 2147500037 is 4294967296 - 2147467259, so both arrive as
    // 0x80004005.
    const Case cases[] = {
        {R"({"number": -2147467259, "description": "The file cannot be found."})",
         static_cast<std::int32_t>(0x80004005), "The file cannot be found."},
        // The unsigned form of the same number; the host gives no text, and none is added.
        {R"({"number": 2147500037})", static_cast<std::int32_t>(0x80004005), ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.error);
        // The joined string is a temporary that lives until the end of this full expression, long
        // enough for RigWithFaults to parse it.
        SimRig rig = RigWithFaults((R"([{"operation": "ItemDocument", "target": "2", "error": )" +
                                    std::string(c.error) + "}]")
                                       .c_str());
        const auto document = rig.link.ItemDocument(rig.Occurrence("2"), Level::Top);
        ASSERT_FALSE(document);
        EXPECT_EQ(document.failure().number, c.number);
        EXPECT_EQ(document.failure().description, c.description);
        // This holds for the row without a description too, so an empty text does not mean that
        // the failure came from elsewhere.
        EXPECT_TRUE(document.failure().reported_by_host);
    }
}

// The running-object lookup is the automation runtime's, not the host's: the program words it.
TEST(Faults, AnAttachHostErrorIsWordedByTheProgram) {
    // The fault gives a number and no description, so the sentence expected below can only have
    // been added on the program's side. -2147221021 is 0x800401E3 as an unsigned number.
    SimRig rig =
        RigWithFaults(R"([{"operation": "AttachHost", "error": {"number": -2147221021}}])");
    const auto application = rig.link.AttachHost();
    ASSERT_FALSE(application);
    EXPECT_EQ(application.failure().number, static_cast<std::int32_t>(0x800401E3));
    EXPECT_EQ(application.failure().description, "The application is not running.");
    EXPECT_FALSE(application.failure().reported_by_host);
}

// A fault with "returns" makes the call succeed with that value, even one of a type the member
// would not normally give. The link hands it on unconverted, and checking it is left to the link's
// callers.
TEST(Faults, ReturnsReplaceTheResult) {
    struct Case {
        const char* fault;
        std::function<Outcome<Value>(SimRig&)> call;
        // Show puts the type before the value, so a right number in the wrong type, such as
        // Int32:-2 for Int16:-2, still fails.
        const char* shown;
    };
    // ItemDocument and AttachHost give an object where the table wants a Value. A failure passes
    // through as it is, and an empty object stays a success.
    const auto as_value = [](Outcome<ObjectRef> object) -> Outcome<Value> {
        if (!object) return object.failure();
        return Value(std::move(object).value());
    };
    // Three kinds of nothing are kept apart: a plain null is an empty object, type "null" shows as
    // Other:1 and type "empty" as Empty. The numbers after Other are automation's variant type
    // codes.
    const Case cases[] = {
        {R"({"operation": "ListCount", "target": "", "returns": 40000})",
         [](SimRig& rig) { return rig.link.ListCount(rig.TopList(), Level::Top); }, "Int32:40000"},
        {R"({"operation": "ActiveKind", "returns": 2.5})",
         [](SimRig& rig) { return rig.link.ActiveKind(rig.Application()); }, "Double:2.5"},
        {R"({"operation": "ItemHasChildren", "target": "2/2", "returns": "yes"})",
         [](SimRig& rig) { return rig.link.ItemHasChildren(rig.Occurrence("2/2"), Level::Nested); },
         "Text:yes"},
        {R"({"operation": "DocumentKind", "target": "Plate.psm", "returns": null})",
         [](SimRig& rig) { return rig.link.DocumentKind(rig.DocumentAt("2/1")); }, "Object:empty"},
        {R"({"operation": "ItemDocument", "target": "1", "returns": null})",
         [&](SimRig& rig) {
             return as_value(rig.link.ItemDocument(rig.Occurrence("1"), Level::Top));
         },
         "Object:empty"},
        // Values of the types no plain JSON value stands for.
        {R"({"operation": "ListCount", "target": "", "returns": {"type": "int16", "value": -2}})",
         [](SimRig& rig) { return rig.link.ListCount(rig.TopList(), Level::Top); }, "Int16:-2"},
        {R"({"operation": "ItemHasChildren", "target": "1", "returns": {"type": "null"}})",
         [](SimRig& rig) { return rig.link.ItemHasChildren(rig.Occurrence("1"), Level::Top); },
         "Other:1"},
        {R"({"operation": "ActiveKind", "returns": {"type": "date"}})",
         [](SimRig& rig) { return rig.link.ActiveKind(rig.Application()); }, "Other:7"},
        {R"({"operation": "ActiveKind", "returns": {"type": "error"}})",
         [](SimRig& rig) { return rig.link.ActiveKind(rig.Application()); }, "Other:10"},
        {R"({"operation": "DocumentKind", "target": "Bolt.par", "returns": {"type": "empty"}})",
         [](SimRig& rig) { return rig.link.DocumentKind(rig.DocumentAt("1")); }, "Empty"},
        {R"({"operation": "AttachHost", "returns": null})",
         [&](SimRig& rig) { return as_value(rig.link.AttachHost()); }, "Object:empty"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fault);
        SimRig rig = RigWithFaults(("[" + std::string(c.fault) + "]").c_str());
        EXPECT_EQ(Show(Must(c.call(rig))), c.shown);
    }
}

TEST(Faults, TheFirstFaultThatStillAppliesWins) {
    struct Case {
        const char* faults;
        // Every fault in a row has the same number, so only the description tells which of them
        // took a call.
        const char* descriptions;  // one letter per call: the failing fault's text, or S
    };
    // In the second row the first call uses up the skip of A and B is not consulted, so the next
    // two calls are A's. In the third row B catches two calls and is then used up, which lets the
    // last one pass.
    const Case cases[] = {
        // Once the first is used up the second has the calls.
        {R"([{"operation": "DocumentName", "times": 1, "error": {"number": 1, "description": "A"}},
             {"operation": "DocumentName", "error": {"number": 1, "description": "B"}}])",
         "ABB"},
        // A first fault that is still skipping takes the call all the same: it passes.
        {R"([{"operation": "DocumentName", "skip": 1, "error": {"number": 1, "description": "A"}},
             {"operation": "DocumentName", "error": {"number": 1, "description": "B"}}])",
         "SAA"},
        // A first fault aimed elsewhere leaves the call to the next one.
        {R"([{"operation": "DocumentName", "target": "Plate.psm",
              "error": {"number": 1, "description": "A"}},
             {"operation": "DocumentName", "times": 2,
              "error": {"number": 1, "description": "B"}}])",
         "BBS"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.faults);
        SimRig rig = RigWithFaults(c.faults);
        const ObjectRef document = rig.DocumentAt("1");
        std::string descriptions;
        for (int call = 0; call < 3; ++call) {
            const auto name = rig.link.DocumentName(document);
            // Each description is a single letter, which keeps the string at one character per
            // call. A longer or empty one would shift the letters after it.
            descriptions += name ? "S" : name.failure().description;
        }
        EXPECT_EQ(descriptions, c.descriptions);
    }
}

// What a target names depends on the operation: the occurrence's path for ItemDocument, the path
// of the owning occurrence for a list, with "" for the top list, and the document's name for
// FirstModel. A fault without a target matches everywhere, so "" and no target are different
// things.
TEST(Faults, TargetsAimAtOnePlaceOfTheTree) {
    struct Case {
        const char* fault;
        const char* call;
        std::function<bool(SimRig&)> succeeds;
        bool caught;
    };
    // Occurrence walks the lists without asking for a document, so a fault on ItemDocument first
    // meets the call under test, even when it has no target. The lambda keeps only the pointer to
    // the path, so the path must be a literal.
    const auto item_document = [](const char* path) {
        return [path](SimRig& rig) {
            return rig.link.ItemDocument(rig.Occurrence(path), LevelOf(path)).ok();
        };
    };
    // Two calls have to succeed here, but the faults used with it name ListCount alone, so a
    // failure is expected from the second.
    const auto nested_count = [](const char* path) {
        return [path](SimRig& rig) {
            const auto list = rig.link.NestedList(rig.Occurrence(path), LevelOf(path));
            return list && rig.link.ListCount(list.value(), Level::Nested).ok();
        };
    };
    const auto first_model = [](const char* path) {
        return [path](SimRig& rig) { return rig.link.FirstModel(rig.DocumentAt(path)).ok(); };
    };
    const auto top_item = [](std::int16_t index) {
        return [index](SimRig& rig) {
            return rig.link.ListItem(rig.TopList(), Level::Top, index).ok();
        };
    };
    // The call goes out at top level on an object reached as nested, yet the fault aimed at 2/1
    // must still catch it.
    const auto as_top_document = [](SimRig& rig) {
        const auto as_top = rig.link.NestedAsTop(rig.Occurrence("2/1"));
        return as_top && rig.link.ItemDocument(as_top.value(), Level::Top).ok();
    };
    const char* on_2_1 =
        R"({"operation": "ItemDocument", "target": "2/1", "error": {"number": 1}})";
    const char* on_any = R"({"operation": "ItemDocument", "error": {"number": 1}})";
    const char* count_of_2 = R"({"operation": "ListCount", "target": "2", "error": {"number": 1}})";
    const char* top_count = R"({"operation": "ListCount", "target": "", "error": {"number": 1}})";
    const char* bolt_model =
        R"({"operation": "FirstModel", "target": "Bolt.par", "error": {"number": 1}})";
    const char* top_item_2 =
        R"({"operation": "ListItem", "target": "", "index": 2, "error": {"number": 1}})";
    // 2/1 and 3/1 are the same Plate.psm, and a path catches just one of them. The name Bolt.par
    // catches that document both at 1 and at 3/2.
    const Case cases[] = {
        {on_2_1, "ItemDocument 2/1", item_document("2/1"), true},
        {on_2_1, "ItemDocument 3/1, the same document elsewhere", item_document("3/1"), false},
        {on_2_1, "ItemDocument 2", item_document("2"), false},
        {on_2_1, "2/1 seen as a top occurrence keeps its path", as_top_document, true},
        {on_any, "ItemDocument 3/2, any target", item_document("3/2"), true},
        {count_of_2, "count of the nested list of 2", nested_count("2"), true},
        {count_of_2, "count of the nested list of 3", nested_count("3"), false},
        {top_count, "the nested list of 2 is not the top list", nested_count("2"), false},
        {bolt_model, "Bolt.par at the top", first_model("1"), true},
        {bolt_model, "Bolt.par nested", first_model("3/2"), true},
        {bolt_model, "Plate.psm", first_model("2/1"), false},
        {top_item_2, "top item 2", top_item(2), true},
        {top_item_2, "top item 1", top_item(1), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.call);
        SimRig rig = RigWithFaults(("[" + std::string(c.fault) + "]").c_str());
        EXPECT_EQ(c.succeeds(rig), !c.caught);
    }
}

}  // namespace
}  // namespace tolvane::sim::testing
