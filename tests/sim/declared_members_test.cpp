// The simulated host answers the host's interface ids and, by default, the members of the
// host's published type library, written out here as literals: each member's name gives its
// dispatch id, and it takes a call with the flag of its declared kind alone and the arguments
// it declares, and refuses the other kind's flag. The nested occurrence has no member 0.
#include <gtest/gtest.h>

#include <functional>

#include "tests/sim/expected_interfaces.h"
#include "tests/sim/sim_rig.h"

namespace tolvane::sim::testing {
namespace {

// Top.asm places Sub.asm, which places Bolt.par, so path "1" reaches a top occurrence and "1/1" a
// nested one. There is no "declarations" entry, so the host answers with its default declarations,
// which are the ones under test.
const nlohmann::json kHost = R"({
  "active": "Top.asm",
  "documents": {
    "Top.asm": {"kind": 3, "models": 1, "user_defined": true, "occurrences": [{"document": "Sub.asm"}]},
    "Sub.asm": {"kind": 3, "occurrences": [{"document": "Bolt.par"}]},
    "Bolt.par": {"kind": 1, "user_defined": true}
  }})"_json;

// Each flag stands alone here: a call with both (1 | 2 = 3) fits a method and a property get
// alike, so it could not tell which kind a member is declared as.
constexpr CallKind kMethod = static_cast<CallKind>(1);
constexpr CallKind kPropertyGet = static_cast<CallKind>(2);

// The arguments are a function, not stored values, so that each call gets a new list built on a
// PropertyArguments that the test keeps alive through Invoke.
struct DeclaredMember {
    const char* name;
    DispId id;
    CallKind kind;
    std::function<std::vector<Value>(PropertyArguments&)> arguments;
};

// An object belongs to a rig, so an entry holds the way to reach it, which the test runs against a
// rig of its own.
struct DeclaredInterface {
    const char* object;
    std::function<ObjectRef(SimRig&)> reach;
    InterfaceId id;
    std::vector<DeclaredMember> members;
};

std::vector<Value> None(PropertyArguments&) { return {}; }
// The index is an Int16, and 1 names the first item; each list reached here holds at least that
// one.
std::vector<Value> FirstIndex(PropertyArguments&) {
    std::vector<Value> list;
    list.emplace_back(std::int16_t{1});
    return list;
}
std::vector<Value> Stored(PropertyArguments& variables) { return variables.Stored(); }
std::vector<Value> Computed(PropertyArguments& variables) { return variables.Computed(); }
std::vector<Value> User(PropertyArguments& variables) { return variables.User(); }

const std::vector<DeclaredMember> kDocumentMembers = {
    {"Type", 70, kPropertyGet, None},
    {"Name", 18, kPropertyGet, None},
    {"Models", 24681, kPropertyGet, None},
    {"GetUserPhysicalProperties", 5016, kMethod, User},
};

// This depends on Models being declared as a collection. As an indexed property it would refuse a
// call without arguments with 0x8002000E, and Must would have no object to give.
ObjectRef ModelsOf(SimRig& rig, const std::string& path) {
    auto models = rig.DocumentAt(path)->Invoke(24681, kPropertyGet, {});
    return std::move(Must(std::move(models)).as<ObjectRef>());
}

// Like-named members of top and nested objects have different ids, such as Count, 3 in the top
// list and 5 in the nested one, so their entries can't share a member table.
std::vector<DeclaredInterface> Interfaces() {
    std::vector<DeclaredMember> assembly_members = kDocumentMembers;
    // Added to a copy, so that the part, which uses kDocumentMembers as it stands, is not expected
    // to have Occurrences.
    assembly_members.push_back({"Occurrences", 16390, kPropertyGet, None});
    return {
        {"application",
         [](SimRig& rig) { return rig.Application(); },
         expected::kApplication,
         {{"ActiveDocumentType", 76, kPropertyGet, None},
          {"ActiveDocument", 2, kPropertyGet, None}}},
        {"assembly", [](SimRig& rig) { return rig.Assembly(); }, expected::kAssemblyDocument,
         assembly_members},
        {"part", [](SimRig& rig) { return rig.DocumentAt("1/1"); }, expected::kDocument,
         kDocumentMembers},
        {"top list",
         [](SimRig& rig) { return rig.TopList(); },
         expected::kOccurrences,
         {{"Count", 3, kPropertyGet, None},
          {"Item", 0, kMethod, FirstIndex},
          {"_NewEnum", -4, kPropertyGet, None}}},
        {"nested list",
         [](SimRig& rig) { return Must(rig.link.NestedList(rig.Occurrence("1"), Level::Top)); },
         expected::kSubOccurrences,
         {{"Count", 5, kPropertyGet, None},
          {"Item", 0, kMethod, FirstIndex},
          {"_NewEnum", -4, kPropertyGet, None}}},
        {"top occurrence",
         [](SimRig& rig) { return rig.Occurrence("1"); },
         expected::kOccurrence,
         {{"SubOccurrences", 43, kPropertyGet, None},
          {"OccurrenceDocument", 38, kPropertyGet, None},
          {"Subassembly", 10, kPropertyGet, None}}},
        {"nested occurrence",
         [](SimRig& rig) { return rig.Occurrence("1/1"); },
         expected::kSubOccurrence,
         {{"SubOccurrences", 9, kPropertyGet, None},
          {"SubOccurrenceDocument", 6, kPropertyGet, None},
          {"Subassembly", 12, kPropertyGet, None},
          {"ThisAsOccurrence", 27, kPropertyGet, None}}},
        {"models",
         [](SimRig& rig) { return ModelsOf(rig, "1/1"); },
         expected::kModels,
         {{"Item", 0, kMethod, FirstIndex}}},
        {"model",
         [](SimRig& rig) { return rig.ModelAt("1/1"); },
         expected::kModel,
         {{"GetPhysicalProperties", 37, kMethod, Stored},
          {"ComputePhysicalProperties", 36, kMethod, Computed}}},
    };
}

TEST(DeclaredMembers, EachObjectAnswersItsInterfaceIdAndTheDeclaredKindOfEachMember) {
    for (const DeclaredInterface& declared : Interfaces()) {
        SCOPED_TRACE(declared.object);
        // A new rig for each interface keeps the violations checked at the end of the pass to the
        // calls made on this one object.
        SimRig rig(kHost);
        const ObjectRef object = declared.reach(rig);
        ASSERT_TRUE(object);
        EXPECT_TRUE(Must(object->QueryInterface(declared.id)));
        for (const DeclaredMember& member : declared.members) {
            SCOPED_TRACE(member.name);
            EXPECT_EQ(Must(object->MemberId(member.name)), member.id);
            PropertyArguments variables;
            const auto fitting =
                object->Invoke(member.id, member.kind, member.arguments(variables));
            EXPECT_TRUE(fitting) << std::hex << fitting.failure().number;

            // For Item in the top list, declared as a method, this is flag 2, and the call must
            // give 0x80020003. The arguments stay the declared ones, so the flag is all that
            // differs from the call that fitted.
            const CallKind other = member.kind == kMethod ? kPropertyGet : kMethod;
            PropertyArguments more;
            const auto refused = object->Invoke(member.id, other, member.arguments(more));
            // An assertion that ends the test, because the next line reads a failure that a
            // successful call would not have.
            ASSERT_FALSE(refused);
            EXPECT_EQ(refused.failure().number, static_cast<std::int32_t>(0x80020003));
        }
        // The refused calls above must leave no trace here: a wrong kind is an answer of the host,
        // not a broken contract.
        EXPECT_TRUE(rig.host.CallViolations().empty()) << rig.host.CallViolations()[0];
    }
}

// A caller may ask the nested occurrence for its default member to learn whether it has one:
// the host refuses the call as one of a missing member, and no contract is broken.
TEST(DeclaredMembers, TheNestedOccurrenceHasNoMemberZero) {
    SimRig rig(kHost);
    // Both flags are passed because a wrong kind is refused with the same 0x80020003. With either
    // kind acceptable, the number can only mean that member 0 is missing.
    const auto refused = rig.Occurrence("1/1")->Invoke(0, CallKind::MethodOrPropertyGet, {});
    ASSERT_FALSE(refused);
    EXPECT_EQ(refused.failure().number, static_cast<std::int32_t>(0x80020003));
    EXPECT_FALSE(refused.failure().reported_by_host);
    EXPECT_TRUE(rig.host.CallViolations().empty()) << rig.host.CallViolations()[0];
}

}  // namespace
}  // namespace tolvane::sim::testing
