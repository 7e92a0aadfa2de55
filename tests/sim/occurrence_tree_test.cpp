// The tree the host shows: lists that mirror the documents' occurrences at every depth, the
// occurrence seen as a top occurrence, kinds as the scenario wrote them, the interfaces and names
// each object refuses and the lookup of the running application.
#include <gtest/gtest.h>

#include "host/automation/failure_numbers.h"
#include "sim/host_object.h"
#include "tests/sim/expected_interfaces.h"
#include "tests/sim/sim_rig.h"

namespace tolvane::sim::testing {
namespace {

// Sub.asm is used twice; Bolt.par at two depths; the third top occurrence denies children that
// its document has, and Bolt.par below Deep.asm claims children it has not.
const nlohmann::json kTree = R"({
  "active": "Top.asm",
  "documents": {
    "Top.asm": {"kind": 3, "occurrences": [
      {"document": "Bolt.par"}, {"document": "Sub.asm"},
      {"document": "Sub.asm", "has_children": false}]},
    "Sub.asm": {"kind": 3, "occurrences": [{"document": "Plate.psm"}, {"document": "Deep.asm"}]},
    "Deep.asm": {"kind": 3, "occurrences": [{"document": "Bolt.par", "has_children": true}]},
    "Bolt.par": {"kind": 1, "name": "Bolt"},
    "Plate.psm": {"kind": 4}
  }})"_json;

// Each path is a chain of 1-based indices, one for each list passed through. "3/2/1" takes the
// third top occurrence (Sub.asm), the second in it (Deep.asm) and the first in that (Bolt.par),
// which answers "Bolt" because its document writes a name of its own.
TEST(OccurrenceTree, NestedListsMirrorTheDocumentsAtEveryPath) {
    struct Case {
        const char* path;
        const char* name;
        bool has_children;
        std::int32_t nested_count;
    };
    // The children flag and the nested count come from different places. "3" answers false yet
    // lists 2, since the flag is the occurrence's and the list is its document's; "2/2/1" answers
    // true and lists 0. Where the scenario writes no flag, as for "1" and "2", the answer agrees
    // with the document.
    const Case cases[] = {
        {"1", "Bolt", false, 0},      {"2", "Sub.asm", true, 2},  {"2/1", "Plate.psm", false, 0},
        {"2/2", "Deep.asm", true, 1}, {"2/2/1", "Bolt", true, 0}, {"3", "Sub.asm", false, 2},
        {"3/2/1", "Bolt", true, 0},
    };
    SimRig rig(kTree);
    EXPECT_EQ(Show(Must(rig.link.ListCount(rig.TopList(), Level::Top))), "Int32:3");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        // The level has to match the object reached, because top and nested occurrences have
        // separate member ids for the same question.
        const Level level = LevelOf(c.path);
        const ObjectRef occurrence = rig.Occurrence(c.path);
        EXPECT_EQ(Must(rig.link.DocumentName(Must(rig.link.ItemDocument(occurrence, level)))),
                  c.name);
        EXPECT_EQ(Show(Must(rig.link.ItemHasChildren(occurrence, level))),
                  c.has_children ? "Boolean:true" : "Boolean:false");
        // The level given here is that of the occurrence asked. The list it gives is a nested one
        // even below a top occurrence, so its count is asked for at Level::Nested in both cases.
        const ObjectRef nested = Must(rig.link.NestedList(occurrence, level));
        EXPECT_EQ(Show(Must(rig.link.ListCount(nested, Level::Nested))),
                  "Int32:" + std::to_string(c.nested_count));
    }
    EXPECT_TRUE(rig.host.CallViolations().empty());
}

// "2/2" is Deep.asm inside Sub.asm. The test converts it, then goes on down from the converted
// object, to show that the new view keeps both the document and what lies below it.
TEST(OccurrenceTree, NestedAsTopIsTheSameOccurrenceAtTheTopLevel) {
    SimRig rig(kTree);
    const ObjectRef as_top = Must(rig.link.NestedAsTop(rig.Occurrence("2/2")));
    ASSERT_TRUE(as_top);
    EXPECT_EQ(Must(rig.link.DocumentName(Must(rig.link.ItemDocument(as_top, Level::Top)))),
              "Deep.asm");
    // The converted object answers with the top occurrence's members, hence Level::Top, but the
    // list below it is still a nested list, so its child is read at Level::Nested.
    const ObjectRef nested = Must(rig.link.NestedList(as_top, Level::Top));
    const ObjectRef child = Must(rig.link.ListItem(nested, Level::Nested, 1));
    EXPECT_EQ(Must(rig.link.DocumentName(Must(rig.link.ItemDocument(child, Level::Nested)))),
              "Bolt");
    // Seen as a top occurrence it has the top members only: no member 0.
    EXPECT_FALSE(as_top->Invoke(0, CallKind::MethodOrPropertyGet, {}));
    // The refused call of member 0 is recorded as a violation. A count of exactly one also shows
    // that the calls made through the link before it recorded none.
    EXPECT_EQ(rig.host.CallViolations().size(), 1u);
}

// The top list holds three items counted from 1, so 0 and 4 are the nearest indices outside it on
// either side, and -1 covers a negative one.
TEST(OccurrenceTree, IndicesOutsideTheListAreRefused) {
    SimRig rig(kTree);
    const ObjectRef list = rig.TopList();
    for (const std::int16_t index : {std::int16_t{0}, std::int16_t{4}, std::int16_t{-1}}) {
        const auto item = rig.link.ListItem(list, Level::Top, index);
        ASSERT_FALSE(item) << index;
        // The hexadecimal literal is too large for a signed 32-bit integer, so it is cast to
        // compare with the failure's signed number.
        EXPECT_EQ(item.failure().number, static_cast<std::int32_t>(0x80070057));
        EXPECT_EQ(item.failure().description, "The index is out of range.");
    }
    // A bad index is an ordinary failure of a well-formed call. Unlike a call to a member the
    // object lacks, it must not be recorded as a violation.
    EXPECT_TRUE(rig.host.CallViolations().empty());
}

TEST(OccurrenceTree, KindsReachTheProgramAsWritten) {
    struct Case {
        const char* kind;
        const char* shown;
    };
    // The JSON form decides the type: 1.0 stays a Double although it shows as 1, and 4294967296,
    // which is 2 to the power 32, does not fit an Int32 and arrives as a Double, shown to six
    // significant digits. Text, booleans and null pass through without being turned into numbers.
    const Case cases[] = {
        {"1", "Int32:1"},
        {"-4", "Int32:-4"},
        {"2.5", "Double:2.5"},
        {"1.0", "Double:1"},
        {"4294967296", "Double:4.29497e+09"},
        {"\"3\"", "Text:3"},
        {"true", "Boolean:true"},
        {"null", "Empty"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        nlohmann::json host = {{"active", "D"}};
        host["documents"]["D"]["kind"] = nlohmann::json::parse(c.kind);
        SimRig rig(host);
        const ObjectRef application = rig.Application();
        EXPECT_EQ(Show(Must(rig.link.ActiveKind(application))), c.shown);
        // The kind is read by two routes, from the application above and from the document itself
        // below, and both must show the same type and value. The result is kept in a variable so
        // that the document stays referenced while it is asked.
        auto document = application->Invoke(2, CallKind::PropertyGet, {});
        ASSERT_TRUE(document);
        EXPECT_EQ(Show(Must(rig.link.DocumentKind(document.value().as<ObjectRef>()))), c.shown);
    }
}

// Each object's own interface id is pinned with its declared members; here, that no object
// passes for another.
TEST(OccurrenceTree, EachObjectAnswersIDispatchAndRefusesAnotherObjectsInterface) {
    struct Case {
        const char* object;
        // A plain function pointer is enough because the lambdas capture nothing; each is handed
        // the rig made for its own case.
        ObjectRef (*reach)(SimRig&);
        InterfaceId foreign;
    };
    // Where an object has a close relative, the foreign interface is that one: top list against
    // nested list, top occurrence against nested occurrence, and the reverse.
    const Case cases[] = {
        {"application", [](SimRig& rig) { return rig.Application(); }, expected::kModel},
        {"assembly", [](SimRig& rig) { return rig.DocumentAt("2"); }, expected::kApplication},
        {"part", [](SimRig& rig) { return rig.DocumentAt("1"); }, expected::kAssemblyDocument},
        {"top list", [](SimRig& rig) { return rig.TopList(); }, expected::kSubOccurrences},
        {"nested list",
         [](SimRig& rig) { return Must(rig.link.NestedList(rig.Occurrence("2"), Level::Top)); },
         expected::kOccurrences},
        {"top occurrence", [](SimRig& rig) { return rig.Occurrence("2"); },
         expected::kSubOccurrence},
        {"nested occurrence", [](SimRig& rig) { return rig.Occurrence("2/1"); },
         expected::kOccurrence},
        {"model", [](SimRig& rig) { return rig.ModelAt("1"); }, expected::kOccurrence},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.object);
        SimRig rig(kTree);
        const ObjectRef object = c.reach(rig);
        ASSERT_TRUE(object);
        EXPECT_TRUE(Must(object->QueryInterface(kDispatchInterface)));
        const auto refused = object->QueryInterface(c.foreign);
        ASSERT_FALSE(refused);
        EXPECT_EQ(refused.failure().number, failure_numbers::kNoInterface);
        EXPECT_EQ(refused.failure().description, "");
    }
}

TEST(OccurrenceTree, ANameIsFoundOnlyAsItsObjectDeclaresIt) {
    struct Case {
        const char* object;
        ObjectRef (*reach)(SimRig&);
        const char* name;
        bool found;
    };
    const auto part = [](SimRig& rig) { return rig.DocumentAt("1"); };
    const auto assembly = [](SimRig& rig) { return rig.DocumentAt("2"); };
    const auto application = [](SimRig& rig) { return rig.Application(); };
    // "type" fails where "Type" succeeds, so the lookup minds case. "Occurrences" is found on the
    // assembly but not on the part, so the two documents do not share one table of names.
    const Case cases[] = {
        {"part", part, "Type", true},
        {"part", part, "type", false},
        {"part", part, "Occurrences", false},
        {"part", part, "Nonsense", false},
        {"assembly", assembly, "Occurrences", true},
        {"application", application, "ActiveDocument", true},
        {"application", application, "Type", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.object) + " " + c.name);
        SimRig rig(kTree);
        const ObjectRef object = c.reach(rig);
        const auto member = object->MemberId(c.name);
        if (c.found) {
            // The id found is also called, so a lookup that succeeded with an id the object does
            // not answer would fail here.
            EXPECT_TRUE(object->Invoke(Must(member), CallKind::MethodOrPropertyGet, {}));
            continue;
        }
        ASSERT_FALSE(member);
        EXPECT_EQ(member.failure().number, failure_numbers::kUnknownName);
        EXPECT_EQ(member.failure().description, "");
    }
}

// The scenario still has a document, so the refusal comes from "active" being null and not from an
// empty host. The application itself is found as usual.
TEST(OccurrenceTree, WithoutAnActiveDocumentTheApplicationRefuses) {
    SimRig rig(R"({"active": null, "documents": {"Top.asm": {"kind": 3}}})"_json);
    const ObjectRef application = rig.Application();
    const auto kind = rig.link.ActiveKind(application);
    ASSERT_FALSE(kind);
    EXPECT_EQ(kind.failure().description, "No document is active.");
    const auto assembly = rig.link.ActiveAssembly(application);
    ASSERT_FALSE(assembly);
    EXPECT_EQ(assembly.failure().description, "No document is active.");
}

TEST(OccurrenceTree, TheApplicationIsFoundOnlyRunningAndByItsClassName) {
    struct Case {
        const char* host;
        const char* class_name;
        std::int32_t number;  // 0: found
    };
    const Case cases[] = {
        {R"({})", "SolidEdge.Application", 0},
        {R"({"running": false})", "SolidEdge.Application", failure_numbers::kNotRunning},
        {R"({})", "Excel.Application", failure_numbers::kInvalidClassName},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.host + std::string(" ") + c.class_name);
        SimRig rig(nlohmann::json::parse(c.host));
        const auto found = rig.host.RunningObjects().Find(c.class_name);
        // Two things are checked: that the lookup succeeded, and that the reference it gave is not
        // null.
        if (c.number == 0) {
            EXPECT_TRUE(found && found.value());
            continue;
        }
        ASSERT_FALSE(found);
        EXPECT_EQ(found.failure().number, c.number);
        EXPECT_EQ(found.failure().description, "");
    }
}

}  // namespace
}  // namespace tolvane::sim::testing
