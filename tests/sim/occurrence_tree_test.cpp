// The tree the host shows: lists that mirror the documents' occurrences at every depth, the
// occurrence seen as a top occurrence, kinds as the scenario wrote them, the interfaces each
// object answers and the lookup of the running application.
#include <gtest/gtest.h>

#include "host/interface_ids.h"
#include "sim/host_object.h"
#include "tests/sim/sim_rig.h"

namespace tolvane::sim::testing {
namespace {

using automation::CallKind;
using automation::InterfaceId;
using host::Level;
namespace failure_numbers = automation::failure_numbers;
namespace interface_ids = host::interface_ids;
namespace members = host::members;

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

TEST(OccurrenceTree, NestedListsMirrorTheDocumentsAtEveryPath) {
    struct Case {
        const char* path;
        const char* name;
        bool has_children;
        std::int32_t nested_count;
    };
    const Case cases[] = {
        {"1", "Bolt", false, 0},      {"2", "Sub.asm", true, 2},  {"2/1", "Plate.psm", false, 0},
        {"2/2", "Deep.asm", true, 1}, {"2/2/1", "Bolt", true, 0}, {"3", "Sub.asm", false, 2},
        {"3/2/1", "Bolt", true, 0},
    };
    SimRig rig(kTree);
    EXPECT_EQ(Show(Must(rig.link.ListCount(rig.TopList(), Level::Top))), "Int32:3");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        const Level level = LevelOf(c.path);
        const ObjectRef occurrence = rig.Occurrence(c.path);
        EXPECT_EQ(Must(rig.link.DocumentName(Must(rig.link.ItemDocument(occurrence, level)))),
                  c.name);
        EXPECT_EQ(Show(Must(rig.link.ItemHasChildren(occurrence, level))),
                  c.has_children ? "Boolean:true" : "Boolean:false");
        const ObjectRef nested = Must(rig.link.NestedList(occurrence, level));
        EXPECT_EQ(Show(Must(rig.link.ListCount(nested, Level::Nested))),
                  "Int32:" + std::to_string(c.nested_count));
    }
    EXPECT_TRUE(rig.host.CallViolations().empty());
}

TEST(OccurrenceTree, NestedAsTopIsTheSameOccurrenceAtTheTopLevel) {
    SimRig rig(kTree);
    const ObjectRef as_top = Must(rig.link.NestedAsTop(rig.Occurrence("2/2")));
    ASSERT_TRUE(as_top);
    EXPECT_EQ(Must(rig.link.DocumentName(Must(rig.link.ItemDocument(as_top, Level::Top)))),
              "Deep.asm");
    const ObjectRef nested = Must(rig.link.NestedList(as_top, Level::Top));
    const ObjectRef child = Must(rig.link.ListItem(nested, Level::Nested, 1));
    EXPECT_EQ(Must(rig.link.DocumentName(Must(rig.link.ItemDocument(child, Level::Nested)))),
              "Bolt");
    // Seen as a top occurrence it has the top members only.
    EXPECT_FALSE(as_top->Invoke(members::kNestedAsTop, CallKind::PropertyGet, {}));
    EXPECT_EQ(rig.host.CallViolations().size(), 1u);
}

TEST(OccurrenceTree, IndicesOutsideTheListAreRefused) {
    SimRig rig(kTree);
    const ObjectRef list = rig.TopList();
    for (const std::int16_t index : {std::int16_t{0}, std::int16_t{4}, std::int16_t{-1}}) {
        const auto item = rig.link.ListItem(list, Level::Top, index);
        ASSERT_FALSE(item) << index;
        EXPECT_EQ(item.failure().number, static_cast<std::int32_t>(0x80070057));
        EXPECT_EQ(item.failure().description, "The index is out of range.");
    }
    EXPECT_TRUE(rig.host.CallViolations().empty());
}

TEST(OccurrenceTree, CyclicAssemblyIsAsDeepAsTheWalkGoes) {
    SimRig rig(R"({"active": "Loop.asm",
                   "documents": {"Loop.asm": {"kind": 3,
                                              "occurrences": [{"document": "Loop.asm"}]}}})"_json);
    ObjectRef occurrence = Must(rig.link.ListItem(rig.TopList(), Level::Top, 1));
    Level level = Level::Top;
    for (int depth = 0; depth < 500 && occurrence; ++depth) {
        occurrence =
            Must(rig.link.ListItem(Must(rig.link.NestedList(occurrence, level)), Level::Nested, 1));
        level = Level::Nested;
    }
    ASSERT_TRUE(occurrence);
    EXPECT_EQ(Show(Must(rig.link.ItemHasChildren(occurrence, level))), "Boolean:true");
}

TEST(OccurrenceTree, KindsReachTheProgramAsWritten) {
    struct Case {
        const char* kind;
        const char* shown;
    };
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
        auto document = application->Invoke(members::kActiveAssembly, CallKind::PropertyGet, {});
        ASSERT_TRUE(document);
        EXPECT_EQ(Show(Must(rig.link.DocumentKind(document.value().as<ObjectRef>()))), c.shown);
    }
}

TEST(OccurrenceTree, EachObjectAnswersItsOwnInterfaceAndIDispatch) {
    struct Case {
        const char* object;
        ObjectRef (*reach)(SimRig&);
        InterfaceId own;  // the zero id: the object has no interface of its own
        InterfaceId foreign;
    };
    const Case cases[] = {
        {"application", [](SimRig& rig) { return rig.Application(); }, interface_ids::kApplication,
         interface_ids::kModel},
        {"assembly", [](SimRig& rig) { return rig.DocumentAt("2"); },
         interface_ids::kAssemblyDocument, interface_ids::kApplication},
        {"part", [](SimRig& rig) { return rig.DocumentAt("1"); }, InterfaceId{},
         interface_ids::kAssemblyDocument},
        {"top list", [](SimRig& rig) { return rig.TopList(); }, interface_ids::kOccurrences,
         interface_ids::kSubOccurrences},
        {"nested list",
         [](SimRig& rig) { return Must(rig.link.NestedList(rig.Occurrence("2"), Level::Top)); },
         interface_ids::kSubOccurrences, interface_ids::kOccurrences},
        {"top occurrence", [](SimRig& rig) { return rig.Occurrence("2"); },
         interface_ids::kOccurrence, interface_ids::kSubOccurrence},
        {"nested occurrence", [](SimRig& rig) { return rig.Occurrence("2/1"); },
         interface_ids::kSubOccurrence, interface_ids::kOccurrence},
        {"model", [](SimRig& rig) { return rig.ModelAt("1"); }, interface_ids::kModel,
         interface_ids::kOccurrence},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.object);
        SimRig rig(kTree);
        const ObjectRef object = c.reach(rig);
        ASSERT_TRUE(object);
        EXPECT_TRUE(Must(object->QueryInterface(kDispatchInterface)));
        if (c.own != InterfaceId{}) {
            EXPECT_TRUE(Must(object->QueryInterface(c.own)));
        }
        const auto refused = object->QueryInterface(c.foreign);
        ASSERT_FALSE(refused);
        EXPECT_EQ(refused.failure().number, failure_numbers::kNoInterface);
        EXPECT_EQ(refused.failure().description, "");
    }
}

TEST(OccurrenceTree, OnlyDocumentsHaveMembersByName) {
    SimRig rig(kTree);
    const ObjectRef document = rig.DocumentAt("1");
    for (const char* name : {"Type", "Name", "Models", "GetUserPhysicalProperties"}) {
        EXPECT_TRUE(document->MemberId(name)) << name;
    }
    for (const char* name : {"type", "TopList", "Nonsense"}) {
        const auto member = document->MemberId(name);
        ASSERT_FALSE(member) << name;
        EXPECT_EQ(member.failure().number, failure_numbers::kUnknownName);
        EXPECT_EQ(member.failure().description, "");
    }
    EXPECT_FALSE(rig.Application()->MemberId("Type"));
}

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
