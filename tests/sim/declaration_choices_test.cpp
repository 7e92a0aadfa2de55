// The scenario's "declarations": the lists' and the models' Item as a method or a property
// get, and Models as an indexed property or a collection. The program's calls fit all four
// hosts; its first model comes by the collection where a host refuses the index; and the
// FirstModel fault catches each model request once whichever the declaration.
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

// What an outcome is: the name of the interface its object answers, or the failure number.
std::string What(const Outcome<Value>& outcome) {
    if (!outcome) {
        char number[32];
        std::snprintf(number, sizeof number, "refused 0x%08X",
                      static_cast<unsigned>(outcome.failure().number));
        return number;
    }
    if (outcome.value().type() != automation::VarType::Object) return Show(outcome.value());
    const std::pair<const char*, InterfaceId> interfaces[] = {
        {"Occurrence", expected::kOccurrence},
        {"SubOccurrence", expected::kSubOccurrence},
        {"Models", expected::kModels},
        {"Model", expected::kModel},
    };
    const ObjectRef& object = outcome.value().as<ObjectRef>();
    for (const auto& [name, id] : interfaces) {
        if (object->QueryInterface(id)) return name;
    }
    return "another object";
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
        auto models = document->Invoke(3, CallKind::MethodOrPropertyGet, {});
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
        {"method", "indexed", "Models(1)", part, 3, 3, true, "Model"},
        {"method", "indexed", "Models", part, 3, 3, false, "refused 0x8002000E"},
        {"method", "collection", "Models", part, 3, 3, false, "Models"},
        {"method", "collection", "Models(1)", part, 3, 3, true, "Model"},
        {"method", "collection", "item 1 of the collection", collection, 0, 1, true, "Model"},
        {"method", "collection", "item 1 of the collection as a property", collection, 0, 2, true,
         "refused 0x80020003"},
        {"property", "collection", "Models(1) as a property", part, 3, 2, true, "Model"},
        {"property", "collection", "item 1 of the collection as a method", collection, 0, 1, true,
         "refused 0x80020003"},
        {"property", "collection", "Models as a method", part, 3, 1, false, "refused 0x80020003"},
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
