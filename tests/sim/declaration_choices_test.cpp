// The scenario's "declarations": the lists' and the models' Item as a method or a property
// get, Models as an indexed property or a collection, and the nested occurrence's
// ThisAsOccurrence by name alone or as its member 0. The program's calls fit every host; its
// first model comes by the collection where a host refuses the index; the FirstModel fault
// catches each model request once whichever the declaration; and a NestedAsTop fault catches
// the member that serves it.
#include <gtest/gtest.h>

#include <cstdio>
#include <functional>

#include "tests/sim/expected_interfaces.h"
#include "tests/sim/sim_rig.h"

namespace tolvane::sim::testing {
namespace {

const nlohmann::json kHost = R"({
  "active": "Top.asm",
  "documents": {
    "Top.asm": {"kind": 3, "occurrences": [{"document": "Sub.asm"}, {"document": "Empty.par"}]},
    "Sub.asm": {"kind": 3, "occurrences": [{"document": "Bolt.par"}]},
    "Bolt.par": {"kind": 1, "user_defined": true},
    "Empty.par": {"kind": 1, "models": 0}
  }})"_json;

SimRig RigWith(const Declarations& declarations, const char* faults = "[]") {
    nlohmann::json host = declarations.On(kHost);
    host["faults"] = nlohmann::json::parse(faults);
    return SimRig(host);
}

std::string Refused(const automation::Failure& failure) {
    char number[32];
    std::snprintf(number, sizeof number, "refused 0x%08X", static_cast<unsigned>(failure.number));
    return number;
}

// The name of the interface an object answers.
std::string InterfaceOf(const ObjectRef& object) {
    const std::pair<const char*, InterfaceId> interfaces[] = {
        {"Occurrence", expected::kOccurrence},
        {"SubOccurrence", expected::kSubOccurrence},
        {"Models", expected::kModels},
        {"Model", expected::kModel},
    };
    for (const auto& [name, id] : interfaces) {
        if (object->QueryInterface(id)) return name;
    }
    return "another object";
}

// What an outcome is: the name of the interface its object answers, or the failure number.
std::string What(const Outcome<Value>& outcome) {
    if (!outcome) return Refused(outcome.failure());
    if (outcome.value().type() != automation::VarType::Object) return Show(outcome.value());
    return InterfaceOf(outcome.value().as<ObjectRef>());
}

class EveryDeclarationTest : public ::testing::TestWithParam<Declarations> {};

TEST_P(EveryDeclarationTest, TheLinksOwnCallsFitEveryMember) {
    SimRig rig = RigWith(GetParam());
    const ObjectRef document = rig.DocumentAt("1/1");
    const ObjectRef model = Must(rig.link.FirstModel(document));
    EXPECT_TRUE(rig.link.DocumentKind(document));
    EXPECT_TRUE(rig.link.DocumentName(document));
    PropertyArguments stored, computed, user;
    EXPECT_TRUE(rig.link.ReadStoredProperties(model, stored.Stored()));
    EXPECT_TRUE(rig.link.ComputeProperties(model, computed.Computed()));
    EXPECT_TRUE(rig.link.GetUserPhysicalProperties(document, user.User()));
    EXPECT_TRUE(rig.link.NestedAsTop(rig.Occurrence("1/1")));
    EXPECT_TRUE(rig.host.CallViolations().empty()) << rig.host.CallViolations()[0];
}

TEST_P(EveryDeclarationTest, TheFirstModelComesByTheCollectionWhereTheIndexIsRefused) {
    SimRig rig = RigWith(GetParam(), R"([{"operation": "FirstModel", "times": 1,
                                          "error": {"number": 2147614734}}])");
    const auto model = rig.link.FirstModel(rig.DocumentAt("1/1"));
    if (std::string(GetParam().models) == "collection") {
        ASSERT_TRUE(model);
        EXPECT_TRUE(Must(model.value()->QueryInterface(expected::kModel)));
    } else {
        // Models without an index is refused too; the first failure is the one reported.
        ASSERT_FALSE(model);
        EXPECT_EQ(model.failure().number, static_cast<std::int32_t>(0x8002000E));
        EXPECT_EQ(model.failure().description, "");
        EXPECT_TRUE(model.failure().reported_by_host);
    }
    EXPECT_TRUE(rig.host.CallViolations().empty()) << rig.host.CallViolations()[0];
}

TEST_P(EveryDeclarationTest, AFirstModelFaultCatchesEachModelRequestOnce) {
    SimRig rig = RigWith(GetParam(), R"([{"operation": "FirstModel", "target": "Bolt.par",
                                          "times": 1,
                                          "error": {"number": 1, "description": "Busy."}}])");
    const ObjectRef document = rig.DocumentAt("1/1");
    const auto caught = rig.link.FirstModel(document);
    ASSERT_FALSE(caught);
    EXPECT_EQ(caught.failure().description, "Busy.");
    EXPECT_TRUE(rig.link.FirstModel(document));

    const auto none = rig.link.FirstModel(rig.DocumentAt("2"));
    ASSERT_FALSE(none);
    EXPECT_EQ(none.failure().description, "The document has no models.");
    EXPECT_TRUE(none.failure().reported_by_host);
}

INSTANTIATE_TEST_SUITE_P(Declarations, EveryDeclarationTest,
                         ::testing::ValuesIn(EveryDeclaration()), DeclarationsName);

TEST(DeclarationChoices, ItemAndModelsAnswerAsDeclared) {
    struct Case {
        const char* item;
        const char* models;
        const char* call;
        std::function<ObjectRef(SimRig&)> object;
        DispId member;
        unsigned flags;
        bool index;  // one Int16 argument 1, or none
        const char* answer;
    };
    const auto top_list = [](SimRig& rig) { return rig.TopList(); };
    const auto nested_list = [](SimRig& rig) {
        return Must(rig.link.NestedList(rig.Occurrence("1"), Level::Top));
    };
    const auto part = [](SimRig& rig) { return rig.DocumentAt("1/1"); };
    const auto collection = [](SimRig& rig) {
        const ObjectRef document = rig.DocumentAt("1/1");
        auto models = document->Invoke(24681, CallKind::MethodOrPropertyGet, {});
        return std::move(Must(std::move(models)).as<ObjectRef>());
    };
    const Case cases[] = {
        {"method", "indexed", "top item as a method", top_list, 0, 1, true, "Occurrence"},
        {"method", "indexed", "top item as a property", top_list, 0, 2, true, "refused 0x80020003"},
        {"method", "indexed", "top item as either", top_list, 0, 3, true, "Occurrence"},
        {"method", "indexed", "nested item as a property", nested_list, 0, 2, true,
         "refused 0x80020003"},
        {"property", "indexed", "top item as a method", top_list, 0, 1, true, "refused 0x80020003"},
        {"property", "indexed", "top item as a property", top_list, 0, 2, true, "Occurrence"},
        {"property", "indexed", "top item as either", top_list, 0, 3, true, "Occurrence"},
        {"property", "indexed", "nested item as a method", nested_list, 0, 1, true,
         "refused 0x80020003"},
        {"property", "indexed", "nested item as either", nested_list, 0, 3, true, "SubOccurrence"},
        {"method", "indexed", "Models(1)", part, 24681, 3, true, "Model"},
        {"method", "indexed", "Models", part, 24681, 3, false, "refused 0x8002000E"},
        {"method", "collection", "Models", part, 24681, 3, false, "Models"},
        {"method", "collection", "Models(1)", part, 24681, 3, true, "Model"},
        {"method", "collection", "item 1 of the collection", collection, 0, 1, true, "Model"},
        {"method", "collection", "item 1 of the collection as a property", collection, 0, 2, true,
         "refused 0x80020003"},
        {"property", "collection", "Models(1) as a property", part, 24681, 2, true, "Model"},
        {"property", "collection", "item 1 of the collection as a method", collection, 0, 1, true,
         "refused 0x80020003"},
        {"property", "collection", "Models as a method", part, 24681, 1, false,
         "refused 0x80020003"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.item) + ", " + c.models + ": " + c.call);
        SimRig rig = RigWith({c.item, c.models});
        const ObjectRef object = c.object(rig);
        ASSERT_TRUE(object);
        std::vector<Value> arguments;
        if (c.index) arguments.emplace_back(std::int16_t{1});
        EXPECT_EQ(What(object->Invoke(c.member, static_cast<CallKind>(c.flags), arguments)),
                  c.answer);
        EXPECT_TRUE(rig.host.CallViolations().empty()) << rig.host.CallViolations()[0];
    }
}

// Published, the nested occurrence has no member 0 and gives itself by ThisAsOccurrence (27);
// in the other declaration, ThisAsOccurrence is its member 0.
TEST(DeclarationChoices, TheNestedOccurrenceAsATopOccurrence) {
    struct Case {
        const char* nested_as_top;
        DispId member;
        const char* answer;
    };
    const Case cases[] = {
        {"named", 0, "refused 0x80020003"},
        {"named", 27, "Occurrence"},
        {"default", 0, "Occurrence"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.nested_as_top) + ": member " + std::to_string(c.member));
        SimRig rig = RigWith({"method", "collection", c.nested_as_top});
        const ObjectRef nested = rig.Occurrence("1/1");
        EXPECT_EQ(What(nested->Invoke(c.member, CallKind::PropertyGet, {})), c.answer);
        EXPECT_EQ(Must(nested->MemberId("ThisAsOccurrence")),
                  std::string(c.nested_as_top) == "named" ? 27 : 0);
        EXPECT_TRUE(rig.host.CallViolations().empty()) << rig.host.CallViolations()[0];
    }
    SimRig by_id = RigWith({"method", "collection", "default"});
    EXPECT_FALSE(by_id.Occurrence("1/1")->Invoke(27, CallKind::PropertyGet, {}));
    ASSERT_EQ(by_id.host.CallViolations().size(), 1u);
    EXPECT_EQ(by_id.host.CallViolations()[0], "nested occurrence 1/1: No member 27.");
}

// Under either declaration, a NestedAsTop fault catches the member that serves it. Published,
// the link's first call (member 0) is refused before any member is reached, so a failure of
// ThisAsOccurrence leaves that first refusal as the link's answer; in the other declaration, a
// fault that says "member not found" makes the link ask by name, which reaches member 0 again.
TEST(DeclarationChoices, ANestedAsTopFaultCatchesTheMemberThatServesIt) {
    struct Case {
        const char* nested_as_top;
        const char* fault;
        const char* outcome;      // the link's NestedAsTop: "Occurrence" or the failure's number
        const char* description;  // the host's, of a failure; null: the host gave none
        int caught;               // calls the fault caught
    };
    const char* busy_once = R"([{"operation": "NestedAsTop", "target": "1/1", "times": 1,
                                 "error": {"number": -2147467259, "description": "Busy."}}])";
    const char* missing_once = R"([{"operation": "NestedAsTop", "target": "1/1", "times": 1,
                                    "error": {"number": -2147352573}}])";
    const char* missing = R"([{"operation": "NestedAsTop", "target": "1/1",
                               "error": {"number": -2147352573, "description": "Gone."}}])";
    const Case cases[] = {
        {"named", busy_once, "refused 0x80020003", nullptr, 1},
        {"named", missing_once, "refused 0x80020003", nullptr, 1},
        {"default", busy_once, "refused 0x80004005", "Busy.", 1},
        {"default", missing_once, "Occurrence", nullptr, 1},
        {"default", missing, "refused 0x80020003", "Gone.", 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.nested_as_top) + ": " + c.fault);
        SimRig rig = RigWith({"method", "collection", c.nested_as_top}, c.fault);
        rig.host.RecordCalls();
        const auto as_top = rig.link.NestedAsTop(rig.Occurrence("1/1"));
        EXPECT_EQ(as_top ? InterfaceOf(as_top.value()) : Refused(as_top.failure()), c.outcome);
        if (!as_top) {
            EXPECT_EQ(as_top.failure().reported_by_host, c.description != nullptr);
            if (c.description) {
                EXPECT_EQ(as_top.failure().description, c.description);
            }
        }
        int caught = 0;
        for (const HostCall& call : rig.host.Calls()) caught += call.caught ? 1 : 0;
        EXPECT_EQ(caught, c.caught);
        EXPECT_TRUE(rig.host.CallViolations().empty()) << rig.host.CallViolations()[0];
    }
}

TEST(DeclarationChoices, AModelCollectionFaultCatchesOnlyACollection) {
    const char* fault = R"([{"operation": "ModelCollection", "target": "Bolt.par",
                             "error": {"number": 1, "description": "Busy."}}])";
    SimRig collection = RigWith({"method", "collection"}, fault);
    const auto caught = collection.link.FirstModel(collection.DocumentAt("1/1"));
    ASSERT_FALSE(caught);
    EXPECT_EQ(caught.failure().description, "Busy.");

    SimRig indexed = RigWith({"method", "indexed"}, fault);
    EXPECT_TRUE(indexed.link.FirstModel(indexed.DocumentAt("1/1")));
}

}  // namespace
}  // namespace tolvane::sim::testing
