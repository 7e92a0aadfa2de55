// Calls that do not fit a member's contract: an unknown member, flags that ask for neither a
// method call nor a property get, an argument that the host's type information refuses or
// cannot convert, an unusable by-reference slot, an index that is no number or lies beyond 32
// bits. Each fails
// with the number alone, naming the argument where there is one, as automation refuses a
// call, and leaves one line in the host's violations. Dispatch ids stand here as literals,
// not as the program's constants.
#include <gtest/gtest.h>

#include <functional>
#include <utility>

#include "host/automation/failure_numbers.h"
#include "sim/argument_rules.h"
#include "tests/sim/sim_rig.h"

namespace tolvane::sim::testing {
namespace {

// Calls the simulated host's objects through Invoke and checks both sides of a refusal: the
// failure that the caller gets and the line that the host records in CallViolations. In the main
// table a case gets its own SimRig built from kHost, picks an object and a member id, and lays out
// arguments that refer to the variables of a PropertyArguments, which has to outlive the call. The
// other tests cover the indexes that are accepted, the lack of side effects after a refusal, and
// leftover by-reference numbers, which are recorded although the call succeeds.
constexpr CallKind kEither = CallKind::MethodOrPropertyGet;

// The paths in the tests count occurrences from 1: "1" is Sub.asm within Top.asm, and "1/1" is the
// Bolt.par within that Sub.asm. Reordering these lists changes what the paths and the expected
// violations refer to.
const nlohmann::json kHost = R"({
  "active": "Top.asm",
  "documents": {
    "Top.asm": {"kind": 3, "occurrences": [{"document": "Sub.asm"}, {"document": "Bolt.par"}]},
    "Sub.asm": {"kind": 3, "occurrences": [{"document": "Bolt.par"}]},
    "Bolt.par": {"kind": 1, "user_defined": true}
  }})"_json;

// An array of one element for the case where a slot that the host should fill is already occupied
// before the call.
class FilledArray : public automation::HostArray {
public:
    std::size_t size() const override { return 1; }
};

// Moves the arguments into the list one after the other, in order. An initializer list would copy
// its elements, which values that can only be moved do not allow.
template <typename... T>
std::vector<Value> Values(T... values) {
    std::vector<Value> list;
    (list.emplace_back(std::move(values)), ...);
    return list;
}

// Asks the part document for the id, whichever object the case then calls. That is how the id of
// GetUserPhysicalProperties gets tried on the model, which has no such member.
DispId NamedMember(SimRig& rig, const char* name) {
    return Must(rig.DocumentAt("1/1")->MemberId(name));
}

TEST(CallChecks, CallsThatBreakTheContractFailAndAreRecorded) {
    struct Case {
        const char* call;
        // A function and not an object, since the rig it takes from does not exist until the loop
        // reaches the case.
        std::function<ObjectRef(SimRig&)> object;
        std::function<DispId(SimRig&)> member;
        CallKind kind;
        // Run just before the call, because by-reference arguments hold the addresses of variables
        // that belong to that one case.
        std::function<std::vector<Value>(PropertyArguments&)> arguments;
        std::int32_t number;
        std::uint32_t argument;  // 0: none named
        const char* violation;
    };
    const auto application = [](SimRig& rig) { return rig.Application(); };
    const auto top_list = [](SimRig& rig) { return rig.TopList(); };
    const auto nested_list = [](SimRig& rig) {
        return Must(rig.link.NestedList(rig.Occurrence("1"), Level::Top));
    };
    const auto top_occurrence = [](SimRig& rig) { return rig.Occurrence("1"); };
    const auto nested_occurrence = [](SimRig& rig) { return rig.Occurrence("1/1"); };
    const auto part = [](SimRig& rig) { return rig.DocumentAt("1/1"); };
    const auto model = [](SimRig& rig) { return rig.ModelAt("1/1"); };
    // Gives a literal id the same shape as a looked-up one, so the table can hold either; the rig
    // is ignored.
    const auto id = [](DispId member) { return [member](SimRig&) { return member; }; };
    const auto named = [](const char* name) {
        return [name](SimRig& rig) { return NamedMember(rig, name); };
    };
    const auto none = [](PropertyArguments&) { return std::vector<Value>(); };
    // Keeps the plain number or text and builds a new Value from it whenever the arguments are
    // asked for.
    const auto index = [](auto value) {
        return [value](PropertyArguments&) { return Values(value); };
    };
    // The variables of a property call, in its own order, and then changed.
    using Change = std::function<void(std::vector<Value>&, PropertyArguments&)>;
    // Takes a pointer to the PropertyArguments method that lays out the list, runs it, and then
    // lets the change spoil either an entry of the list or the variable behind one. The list
    // refers to the variables, so a change made to a variable after the list was built still
    // reaches the call: filling arrays[1] shows up as argument 8.
    const auto changed = [](std::vector<Value> (PropertyArguments::*call)(), Change change) {
        return [call, change = std::move(change)](PropertyArguments& variables) {
            auto list = (variables.*call)();
            change(list, variables);
            return list;
        };
    };
    const auto stored_with = [changed](Change change) {
        return changed(&PropertyArguments::Stored, std::move(change));
    };
    const auto computed_with = [changed](Change change) {
        return changed(&PropertyArguments::Computed, std::move(change));
    };

    // Failures count arguments from 1 and the lists count from 0, so a changed list[6] is reported
    // as argument 7. A call refused for its member or its flags names argument 0. Models called
    // with an index passes it on to the Item of the models, which is why that violation speaks of
    // the models and not of the document. 2147483647.5 lies halfway between two integers and
    // rounds to the even one, 2147483648, which is one more than 32 bits hold.
    const Case cases[] = {
        {"no such member", application, id(99), kEither, none, failure_numbers::kMemberNotFound, 0,
         "the application: No member 99."},
        {"a property put", application, id(76), static_cast<CallKind>(4), none,
         failure_numbers::kMemberNotFound, 0,
         "the application: call flags 4 ask for neither a method call nor a property get."},
        {"no flags at all", application, id(76), static_cast<CallKind>(0), none,
         failure_numbers::kMemberNotFound, 0,
         "the application: call flags 0 ask for neither a method call nor a property get."},
        {"item by a text index", top_list, id(0), kEither, index(std::string("1")),
         failure_numbers::kTypeMismatch, 1,
         "the top list of document \"Top.asm\": Item (member 0): argument 1 is Text, not a "
         "number."},
        {"item by an index beyond 32 bits", top_list, id(0), kEither, index(2147483647.5),
         failure_numbers::kOverflow, 1,
         "the top list of document \"Top.asm\": Item (member 0): argument 1 is 2147483647.5, "
         "beyond 32 bits."},
        {"top count on a nested list", nested_list, id(3), kEither, none,
         failure_numbers::kMemberNotFound, 0, "the nested list of occurrence 1: No member 3."},
        {"top nested list on a nested occurrence", nested_occurrence, id(43), kEither, none,
         failure_numbers::kMemberNotFound, 0, "nested occurrence 1/1: No member 43."},
        {"as-top on a top occurrence", top_occurrence, id(0), kEither, none,
         failure_numbers::kMemberNotFound, 0, "top occurrence 1: No member 0."},
        {"top list of a part", part, id(16390), kEither, none, failure_numbers::kMemberNotFound, 0,
         "document \"Bolt.par\": No member 16390."},
        {"second model", part, named("Models"), kEither, index(std::int16_t{2}),
         failure_numbers::kTypeMismatch, 1,
         "the models of document \"Bolt.par\": Item (member 0): argument 1 is 2, expected 1."},
        {"reading with a double for an array", model, id(37), kEither,
         stored_with([](auto& list, auto& variables) { list[6] = Value(&variables.doubles[0]); }),
         failure_numbers::kTypeMismatch, 7,
         "the model of document \"Bolt.par\": GetPhysicalProperties (member 37): argument 7 is "
         "DoubleRef, expected DoubleArrayRef."},
        {"reading with a number by value", model, id(37), kEither,
         stored_with([](auto& list, auto&) { list[1] = Value(0.0); }),
         failure_numbers::kTypeMismatch, 2,
         "the model of document \"Bolt.par\": GetPhysicalProperties (member 37): argument 2 is "
         "Double, expected DoubleRef."},
        {"reading with an array already there", model, id(37), kEither,
         stored_with(
             [](auto&, auto& variables) { variables.arrays[1] = std::make_unique<FilledArray>(); }),
         failure_numbers::kTypeMismatch, 8,
         "the model of document \"Bolt.par\": GetPhysicalProperties (member 37): argument 8 holds "
         "an array on entry."},
        {"reading with a null reference", model, id(37), kEither,
         stored_with([](auto& list, auto&) { list[1] = Value(static_cast<double*>(nullptr)); }),
         failure_numbers::kTypeMismatch, 2,
         "the model of document \"Bolt.par\": GetPhysicalProperties (member 37): argument 2 "
         "points at no variable."},
        // The density goes by value: an integer by reference is read through, but the rest of
        // the reading's order does not fit.
        {"computation in the reading's order", model, id(36), kEither,
         [](PropertyArguments& variables) { return variables.Stored(); },
         failure_numbers::kTypeMismatch, 6,
         "the model of document \"Bolt.par\": ComputePhysicalProperties (member 36): argument 6 "
         "is DoubleRef, expected DoubleArrayRef."},
        {"computation with an array for the density", model, id(36), kEither,
         computed_with([](auto& list, auto& variables) { list[0] = Value(&variables.arrays[0]); }),
         failure_numbers::kTypeMismatch, 1,
         "the model of document \"Bolt.par\": ComputePhysicalProperties (member 36): argument 1 "
         "is DoubleArrayRef, which is no number."},
        {"computation with a text for the accuracy", model, id(36), kEither,
         computed_with([](auto& list, auto&) { list[1] = Value("0.99"); }),
         failure_numbers::kTypeMismatch, 2,
         "the model of document \"Bolt.par\": ComputePhysicalProperties (member 36): argument 2 "
         "is Text, which the simulated host does not convert to a double."},
        {"user properties on the model", model, named("GetUserPhysicalProperties"), kEither,
         [](PropertyArguments& variables) { return variables.User(); },
         failure_numbers::kMemberNotFound, 0,
         "the model of document \"Bolt.par\": No member 5016."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.call);
        // A new rig for each case, as violations pile up in the host and the count below has to be
        // this call's alone.
        SimRig rig(kHost);
        const ObjectRef object = c.object(rig);
        ASSERT_TRUE(object);
        const DispId member = c.member(rig);
        // Declared outside the call, since the failure is examined while the arguments' variables
        // still exist.
        PropertyArguments variables;
        const auto result = object->Invoke(member, c.kind, c.arguments(variables));
        ASSERT_FALSE(result);
        EXPECT_EQ(result.failure().number, c.number);
        EXPECT_EQ(result.failure().argument, c.argument);
        // The caller gets the number and the argument's position without a text; the explanation
        // is found in the host's record alone.
        EXPECT_EQ(result.failure().description, "");
        EXPECT_FALSE(result.failure().reported_by_host);
        // Exactly one line also means that fetching the object and looking up the member recorded
        // nothing.
        ASSERT_EQ(rig.host.CallViolations().size(), 1u);
        EXPECT_EQ(rig.host.CallViolations()[0], c.violation);
    }
}

// The index arrives as the program sends it, or as another client does: the lists' Item takes
// any number that converts to a 32-bit integer, a double rounded half to even.
TEST(CallChecks, AnIndexIsAnyNumberWithin32Bits) {
    SimRig rig(kHost);
    const ObjectRef list = rig.TopList();
    // Both 1.5 and 2.5 come to 2, the even neighbour. Cutting off the fraction would turn 1.5 into
    // 1, and rounding halves up would turn 2.5 into 3, which this list of two does not have.
    const struct {
        Value index;
        const char* document;
    } cases[] = {
        {std::int16_t{1}, "Sub.asm"},
        {std::int32_t{2}, "Bolt.par"},
        {1.0, "Sub.asm"},
        {1.5, "Bolt.par"},
        {2.5, "Bolt.par"},
        {1.4999, "Sub.asm"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(Show(c.index));
        auto item = list->Invoke(0, kEither, Values(ArgumentCopy(c.index)));
        ASSERT_TRUE(item) << item.failure().number;
        const ObjectRef occurrence = std::move(item.value().as<ObjectRef>());
        const ObjectRef document = Must(rig.link.ItemDocument(occurrence, Level::Top));
        // The item is recognised by the name of its document, which differs between the two
        // occurrences in the top list.
        EXPECT_EQ(Must(rig.link.DocumentName(document)), c.document);
    }
    // The lowest half still rounds into 32 bits; the list has no such item.
    for (Value& beyond : Values(std::int32_t{70000}, -2147483648.5)) {
        // -2147483648.5 rounds to the even -2147483648, the lowest 32-bit integer, and so fails
        // merely as an index the list does not have. Its counterpart at the upper end,
        // 2147483647.5, rounds out of 32 bits and is a violation in the table above.
        const auto refused = list->Invoke(0, kEither, Values(std::move(beyond)));
        ASSERT_FALSE(refused);
        EXPECT_EQ(refused.failure().description, "The index is out of range.");
    }
    // An index out of range is the host's ordinary answer, with a description, and not a breach of
    // the contract, so nothing is recorded. The message after << is evaluated only on failure, so
    // [0] is not reached while the list is empty.
    EXPECT_TRUE(rig.host.CallViolations().empty()) << rig.host.CallViolations()[0];
}

TEST(CallChecks, ACallThatBreaksTheContractHasNoEffect) {
    SimRig rig(kHost);
    const ObjectRef model = rig.ModelAt("1/1");
    PropertyArguments variables;
    variables.doubles[0] = 7850;
    auto arguments = variables.Computed();
    // Spoils the last argument alone: a host that acted while still checking would have done part
    // of its work before it came to this one.
    arguments.back() = Value(&variables.doubles[1]);
    EXPECT_FALSE(model->Invoke(36, kEither, arguments));
    // Neither an event in the transcript nor an array in a slot may remain of the refused call.
    EXPECT_TRUE(rig.transcript.Events().empty());
    for (const auto& slot : variables.arrays) EXPECT_FALSE(slot);

    PropertyArguments stored;
    EXPECT_TRUE(rig.link.ReadStoredProperties(model, stored.Stored()));
    // The refused call carried 7850; a reading made afterwards still finds 0, so nothing of that
    // call was stored in the model.
    EXPECT_EQ(stored.doubles[0], 0);
}

// A by-reference number for the host to write that arrives holding a value is recorded, in the
// wording a run under Wine gives, and the call goes on.
TEST(CallChecks, AStaleByReferenceNumberIsRecordedAndTheCallGoesOn) {
    const struct {
        const char* call;
        const char* path;
        bool on_model;
        const char* member;
        std::function<std::vector<Value>(PropertyArguments&)> arguments;
        const char* violation;
    } cases[] = {
        {"user properties with a double left over", "1/1", false, "GetUserPhysicalProperties",
         [](PropertyArguments& variables) {
             // Set before User lays out the list. The second argument refers to this variable, so
             // the host finds 1.5 where it expects 0.
             variables.doubles[1] = 1.5;
             return variables.User();
         },
         "document \"Bolt.par\": GetUserPhysicalProperties (member 5016): argument 2 holds 1.5 "
         "on entry, not 0."},
        {"reading with an integer left over", "1/1", true, "GetPhysicalProperties",
         [](PropertyArguments& variables) {
             variables.integers[0] = -7;
             return variables.Stored();
         },
         "the model of document \"Bolt.par\": GetPhysicalProperties (member 37): argument 1 "
         "holds -7 on entry, not 0."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.call);
        SimRig rig(kHost);
        const ObjectRef object = c.on_model ? rig.ModelAt(c.path) : rig.DocumentAt(c.path);
        // Asked of the called object itself, unlike in NamedMember, because one of the two members
        // belongs to the document and the other to the model.
        const DispId member = Must(object->MemberId(c.member));
        PropertyArguments variables;
        const auto result = object->Invoke(member, kEither, c.arguments(variables));
        // Here a successful call and a recorded violation go together, so a violation alone does
        // not tell that a call failed.
        ASSERT_TRUE(result) << result.failure().number;
        ASSERT_EQ(rig.host.CallViolations().size(), 1u);
        EXPECT_EQ(rig.host.CallViolations()[0], c.violation);
    }
}

}  // namespace
}  // namespace tolvane::sim::testing
