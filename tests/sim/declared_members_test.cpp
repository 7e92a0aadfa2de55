// The simulated host answers the host's interface ids, dispatch ids, declared kinds and
// parameters, written out here as literals: each member takes a call with the flag of its
// declared kind alone and the arguments it declares, and refuses the other kind's flag.
#include <gtest/gtest.h>

#include <functional>
#include <variant>

#include "tests/sim/expected_interfaces.h"
#include "tests/sim/sim_rig.h"

namespace tolvane::sim::testing {
namespace {

const nlohmann::json kHost = R"({
  "active": "Top.asm",
  "documents": {
    "Top.asm": {"kind": 3, "models": 1, "user_defined": true, "occurrences": [{"document": "Sub.asm"}]},
    "Sub.asm": {"kind": 3, "occurrences": [{"document": "Bolt.par"}]},
    "Bolt.par": {"kind": 1, "user_defined": true}
  }})"_json;

constexpr CallKind kMethod = static_cast<CallKind>(1);
constexpr CallKind kPropertyGet = static_cast<CallKind>(2);

struct DeclaredMember {
    std::variant<DispId, const char*> member;  // a dispatch id, or a name to look up
    CallKind kind;
    std::function<std::vector<Value>(PropertyArguments&)> arguments;
};

struct DeclaredInterface {
    const char* object;
    std::function<ObjectRef(SimRig&)> reach;
    InterfaceId id;
    std::vector<DeclaredMember> members;
};

std::vector<Value> None(PropertyArguments&) { return {}; }
std::vector<Value> FirstIndex(PropertyArguments&) {
    std::vector<Value> list;
    list.emplace_back(std::int16_t{1});
    return list;
}
std::vector<Value> Stored(PropertyArguments& variables) { return variables.Stored(); }
std::vector<Value> Computed(PropertyArguments& variables) { return variables.Computed(); }
std::vector<Value> User(PropertyArguments& variables) { return variables.User(); }

const std::vector<DeclaredMember> kDocumentMembers = {
    {"Type", kPropertyGet, None},
    {"Name", kPropertyGet, None},
    {"Models", kPropertyGet, FirstIndex},
    {"GetUserPhysicalProperties", kMethod, User},
};

std::vector<DeclaredInterface> Interfaces() {
    std::vector<DeclaredMember> assembly_members = kDocumentMembers;
    assembly_members.push_back({16390, kPropertyGet, None});
    return {
        {"application",
         [](SimRig& rig) { return rig.Application(); },
         expected::kApplication,
         {{76, kPropertyGet, None}, {2, kPropertyGet, None}}},
        {"assembly", [](SimRig& rig) { return rig.Assembly(); }, expected::kAssemblyDocument,
         assembly_members},
        {"part", [](SimRig& rig) { return rig.DocumentAt("1/1"); }, expected::kDocument,
         kDocumentMembers},
        {"top list",
         [](SimRig& rig) { return rig.TopList(); },
         expected::kOccurrences,
         {{3, kPropertyGet, None}, {0, kMethod, FirstIndex}}},
        {"nested list",
         [](SimRig& rig) { return Must(rig.link.NestedList(rig.Occurrence("1"), Level::Top)); },
         expected::kSubOccurrences,
         {{5, kPropertyGet, None}, {0, kMethod, FirstIndex}}},
        {"top occurrence",
         [](SimRig& rig) { return rig.Occurrence("1"); },
         expected::kOccurrence,
         {{43, kPropertyGet, None}, {38, kPropertyGet, None}, {10, kPropertyGet, None}}},
        {"nested occurrence",
         [](SimRig& rig) { return rig.Occurrence("1/1"); },
         expected::kSubOccurrence,
         {{9, kPropertyGet, None},
          {6, kPropertyGet, None},
          {12, kPropertyGet, None},
          {0, kPropertyGet, None}}},
        {"model",
         [](SimRig& rig) { return rig.ModelAt("1/1"); },
         expected::kModel,
         {{37, kMethod, Stored}, {36, kMethod, Computed}}},
    };
}

// The member's dispatch id: given, or looked up by its name.
DispId IdOf(const DeclaredMember& member, const ObjectRef& object) {
    if (const auto* id = std::get_if<DispId>(&member.member)) return *id;
    return Must(object->MemberId(std::get<const char*>(member.member)));
}

TEST(DeclaredMembers, EachObjectAnswersItsInterfaceIdAndTheDeclaredKindOfEachMember) {
    for (const DeclaredInterface& declared : Interfaces()) {
        SCOPED_TRACE(declared.object);
        SimRig rig(kHost);
        const ObjectRef object = declared.reach(rig);
        ASSERT_TRUE(object);
        EXPECT_TRUE(Must(object->QueryInterface(declared.id)));
        for (const DeclaredMember& member : declared.members) {
            const DispId id = IdOf(member, object);
            SCOPED_TRACE(id);
            PropertyArguments variables;
            const auto fitting = object->Invoke(id, member.kind, member.arguments(variables));
            EXPECT_TRUE(fitting) << std::hex << fitting.failure().number;

            const CallKind other = member.kind == kMethod ? kPropertyGet : kMethod;
            PropertyArguments more;
            const auto refused = object->Invoke(id, other, member.arguments(more));
            ASSERT_FALSE(refused);
            EXPECT_EQ(refused.failure().number, static_cast<std::int32_t>(0x80020003));
        }
        EXPECT_TRUE(rig.host.CallViolations().empty()) << rig.host.CallViolations()[0];
    }
}

}  // namespace
}  // namespace tolvane::sim::testing
