// The dispatch rules of a host that dispatches through its type library: the rules alone, as a
// table of declared kind, call flags and argument count; and as the simulated host applies
// them, where a refused call is the host's answer and no violation, and forwarded arguments
// go through the whole call of the result's default member. Flags and failure numbers are
// literals here, not the program's constants.
#include <gtest/gtest.h>

#include <functional>

#include "sim/dispatch_rules.h"
#include "tests/sim/sim_rig.h"

namespace tolvane::sim::testing {
namespace {

CallKind Flags(unsigned flags) { return static_cast<CallKind>(flags); }

TEST(DispatchRules, KindFlagsAndArgumentCountDecide) {
    struct Case {
        DeclaredKind declared;
        std::size_t parameters;
        unsigned flags;
        std::size_t arguments;
        DispatchVerdict verdict;
        std::uint32_t refusal;  // for Refuse
        std::size_t forwarded;  // for Forward
    };
    constexpr auto kMethod = DeclaredKind::Method;
    constexpr auto kGet = DeclaredKind::PropertyGet;
    constexpr auto kAccept = DispatchVerdict::Accept;
    constexpr auto kForward = DispatchVerdict::Forward;
    constexpr auto kRefuse = DispatchVerdict::Refuse;
    const Case cases[] = {
        {kMethod, 0, 1, 0, kAccept, 0, 0},
        {kMethod, 0, 3, 0, kAccept, 0, 0},
        {kMethod, 0, 2, 0, kRefuse, 0x80020003, 0},
        {kMethod, 13, 3, 13, kAccept, 0, 0},
        {kMethod, 13, 3, 12, kRefuse, 0x8002000E, 0},
        {kMethod, 1, 3, 2, kRefuse, 0x8002000E, 0},  // a method hands nothing on
        {kMethod, 1, 2, 2, kRefuse, 0x80020003, 0},  // the kind is judged before the count
        {kGet, 0, 2, 0, kAccept, 0, 0},
        {kGet, 0, 3, 0, kAccept, 0, 0},
        {kGet, 0, 1, 0, kRefuse, 0x80020003, 0},
        {kGet, 0, 1, 1, kRefuse, 0x80020003, 0},
        {kGet, 1, 3, 1, kAccept, 0, 0},
        {kGet, 1, 3, 0, kRefuse, 0x8002000E, 0},
        {kGet, 0, 3, 1, kForward, 0, 1},
        {kGet, 0, 2, 2, kForward, 0, 2},
        {kGet, 1, 3, 3, kRefuse, 0x8002000E, 0},  // only a get without parameters hands on
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << (c.declared == kMethod ? "method" : "property get")
                                          << " of " << c.parameters << ", flags " << c.flags << ", "
                                          << c.arguments << " arguments");
        const DispatchAnswer answer =
            Dispatch(c.declared, c.parameters, Flags(c.flags), c.arguments);
        EXPECT_EQ(answer.verdict, c.verdict);
        if (c.verdict == kRefuse) {
            EXPECT_EQ(answer.refusal, static_cast<std::int32_t>(c.refusal));
        }
        if (c.verdict == kForward) {
            EXPECT_EQ(answer.forwarded, c.forwarded);
        }
    }
}

TEST(DispatchRules, OnlyMethodCallsAndPropertyGetsAreCalls) {
    for (const unsigned flags : {1u, 2u, 3u}) EXPECT_TRUE(IsGetOrCall(Flags(flags))) << flags;
    for (const unsigned flags : {0u, 4u, 5u, 8u, 0x10u})
        EXPECT_FALSE(IsGetOrCall(Flags(flags))) << flags;
}

TEST(DispatchRules, OnlyAnObjectTakesForwardedArguments) {
    SimRig rig(R"({})"_json);
    EXPECT_EQ(ForwardRefusal(Value(rig.Application())), std::nullopt);
    std::vector<Value> others;
    others.emplace_back(ObjectRef());
    others.emplace_back(std::int32_t{2});
    others.emplace_back("text");
    others.emplace_back();
    for (const Value& result : others) {
        SCOPED_TRACE(Show(result));
        EXPECT_EQ(ForwardRefusal(result), static_cast<std::int32_t>(0x80020011));
    }
}

const nlohmann::json kHost = R"({
  "active": "Top.asm",
  "documents": {
    "Top.asm": {"kind": 3, "occurrences": [{"document": "Sub.asm"}]},
    "Sub.asm": {"kind": 3, "occurrences": [{"document": "Bolt.par"}]},
    "Bolt.par": {"kind": 1}
  }})"_json;

TEST(Dispatch, TheHostsRefusalsAndForwardedCalls) {
    struct Case {
        const char* call;
        std::function<ObjectRef(SimRig&)> object;
        DispId member;
        unsigned flags;
        std::function<std::vector<Value>(PropertyArguments&)> arguments;
        const char* declarations;  // the host's "Models" declaration
        std::uint32_t number;      // 0: the call succeeds
        const char* violation;     // "": none
    };
    const auto application = [](SimRig& rig) { return rig.Application(); };
    const auto top_list = [](SimRig& rig) { return rig.TopList(); };
    const auto nested_occurrence = [](SimRig& rig) { return rig.Occurrence("1/1"); };
    const auto part = [](SimRig& rig) { return rig.DocumentAt("1/1"); };
    const auto model = [](SimRig& rig) { return rig.ModelAt("1/1"); };
    const auto none = [](PropertyArguments&) { return std::vector<Value>(); };
    const auto one = [](auto value) {
        return [value](PropertyArguments&) {
            std::vector<Value> list;
            list.emplace_back(value);
            return list;
        };
    };
    const auto stored_short = [](PropertyArguments& variables) {
        auto list = variables.Stored();
        list.pop_back();
        return list;
    };
    const Case cases[] = {
        {"a property called as a method", application, 76, 1, none, "indexed", 0x80020003, ""},
        {"a method called as a property", top_list, 0, 2, one(std::int16_t{1}), "indexed",
         0x80020003, ""},
        {"a reading short of an argument", model, 37, 3, stored_short, "indexed", 0x8002000E, ""},
        {"indexed models without the index", part, 24681, 3, none, "indexed", 0x8002000E, ""},
        {"a count given an index: a number has no default member", top_list, 3, 3,
         one(std::int16_t{1}), "indexed", 0x80020011, ""},
        {"the models collection given an index", part, 24681, 3, one(std::int16_t{1}), "collection",
         0, ""},
        // The forwarded call keeps the caller's flags: a property get of a method.
        {"the models collection given an index as a property get", part, 24681, 2,
         one(std::int16_t{1}), "collection", 0x80020003, ""},
        // The forwarded arguments meet the default member's own checks.
        {"the models collection given a text index", part, 24681, 3, one(std::string("1")),
         "collection", 0x80020005,
         "the models of document \"Bolt.par\": Item (member 0): argument 1 is Text, not a "
         "number."},
        {"a nested occurrence as a top occurrence given an argument", nested_occurrence, 27, 3,
         one(std::int16_t{1}), "indexed", 0x80020003, "top occurrence 1/1: No member 0."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.call);
        nlohmann::json host = kHost;
        host["declarations"] = {{"Models", c.declarations}};
        SimRig rig(host);
        const ObjectRef object = c.object(rig);
        ASSERT_TRUE(object);
        const std::size_t held = rig.host.HeldReferences();
        PropertyArguments variables;
        {
            const auto result = object->Invoke(c.member, Flags(c.flags), c.arguments(variables));
            if (c.number == 0) {
                EXPECT_TRUE(result) << result.failure().number;
            } else {
                ASSERT_FALSE(result);
                EXPECT_EQ(result.failure().number, static_cast<std::int32_t>(c.number));
                EXPECT_EQ(result.failure().description, "");
                EXPECT_FALSE(result.failure().reported_by_host);
            }
        }
        // Whatever the call made on its way, such as a collection, is released with it.
        EXPECT_EQ(rig.host.HeldReferences(), held);
        const auto& violations = rig.host.CallViolations();
        if (*c.violation == '\0') {
            EXPECT_TRUE(violations.empty()) << violations[0];
        } else {
            ASSERT_EQ(violations.size(), 1u);
            EXPECT_EQ(violations[0], c.violation);
        }
    }
}

}  // namespace
}  // namespace tolvane::sim::testing
