// The call pipeline shared by all simulated host objects: member lookup, the dispatch rules,
// the arguments' check, fault injection, then the object's own work.
#include "sim/host_object.h"

#include <utility>

#include "sim/call_check.h"

namespace tolvane::sim {

using automation::CallKind;
using automation::DispId;
using automation::DoubleArraySlot;
using automation::Failure;
using automation::InterfaceId;
using automation::ObjectRef;
using automation::OtherValue;
using automation::Outcome;
using automation::Value;
using automation::VarType;
namespace failure_numbers = automation::failure_numbers;

namespace {

// An argument once more, for one part of a forwarded call: by-reference arguments still point
// at the caller's variables. No member takes an object, so an object argument keeps only its
// type code, which the receiving member's check refuses.
Value Copied(const Value& argument) {
    if (argument.holds<OtherValue>()) return argument.as<OtherValue>();
    switch (argument.type()) {
        case VarType::Empty:
            return Value();
        case VarType::Int16:
            return argument.as<std::int16_t>();
        case VarType::Int32:
            return argument.as<std::int32_t>();
        case VarType::Double:
            return argument.as<double>();
        case VarType::Text:
            return argument.as<std::string>();
        case VarType::Boolean:
            return argument.as<bool>();
        case VarType::Int32Ref:
            return argument.as<std::int32_t*>();
        case VarType::DoubleRef:
            return argument.as<double*>();
        case VarType::DoubleArrayRef:
            return argument.as<DoubleArraySlot*>();
        case VarType::Null:
        case VarType::Object:
            break;
    }
    return OtherValue{static_cast<std::uint16_t>(argument.type())};
}

std::vector<Value> Copies(const std::vector<Value>& arguments, std::size_t first, std::size_t end) {
    std::vector<Value> copies;
    copies.reserve(end - first);
    for (std::size_t i = first; i < end; ++i) copies.push_back(Copied(arguments[i]));
    return copies;
}

}  // namespace

HostObject::HostObject(std::shared_ptr<HostState> state) : state_(std::move(state)) {
    ++state_->held;
}

HostObject::HostObject(const HostObject& other) : Object(), state_(other.state_) { ++state_->held; }

HostObject::~HostObject() { --state_->held; }

Failure HostObject::NotPerformed() { return {failure_numbers::kMemberNotFound, {}}; }

const InterfaceDeclaration& HostObject::Declaration() const {
    return state_->declarations.Of(Interface());
}

Failure HostObject::Violation(const Failure& failure) {
    state_->violations.push_back(Description() + ": " + failure.description);
    return {failure.number, {}};
}

Outcome<Value> HostObject::Invoke(DispId id, CallKind kind, const std::vector<Value>& arguments) {
    if (!IsGetOrCall(kind)) {
        return Violation({failure_numbers::kMemberNotFound,
                          "call flags " + std::to_string(static_cast<unsigned>(kind)) +
                              " ask for neither a method call nor a property get."});
    }
    const MemberDeclaration* member = Declaration().Member(id);
    if (!member) {
        return Violation(
            {failure_numbers::kMemberNotFound, "No member " + std::to_string(id) + "."});
    }
    const DispatchAnswer answer =
        Dispatch(member->kind, member->parameters.size(), kind, arguments.size());
    switch (answer.verdict) {
        case DispatchVerdict::Accept:
            return Run(*member, arguments);
        case DispatchVerdict::Forward:
            return Forward(*member, kind, arguments, answer.forwarded);
        case DispatchVerdict::Refuse:
            break;
    }
    return Failure{answer.refusal, {}};
}

Outcome<Value> HostObject::Run(const MemberDeclaration& member,
                               const std::vector<Value>& arguments) {
    if (auto misfit = CheckArguments(member, arguments)) return Violation(*misfit);
    std::optional<std::int16_t> index;
    if (member.operation == Operation::ListItem) index = arguments[0].as<std::int16_t>();
    if (const FaultEffect* fault = state_->Answer(
            member.operation, [this] { return Target(); }, index)) {
        return EffectOf(*fault);
    }
    return Perform(member.operation, arguments);
}

// The member's result is held for the call alone: it is released once its default member
// has answered.
Outcome<Value> HostObject::Forward(const MemberDeclaration& member, CallKind kind,
                                   const std::vector<Value>& arguments, std::size_t forwarded) {
    const std::size_t own = arguments.size() - forwarded;
    auto result = Run(member, Copies(arguments, 0, own));
    if (!result) return result;
    if (const auto refusal = ForwardRefusal(result.value())) return Failure{*refusal, {}};
    return result.value().as<ObjectRef>()->Invoke(kDefaultMember, kind,
                                                  Copies(arguments, own, arguments.size()));
}

Outcome<DispId> HostObject::MemberId(const std::string& name) {
    if (const MemberDeclaration* member = Declaration().MemberNamed(name)) return member->id;
    return Failure{failure_numbers::kUnknownName, {}};
}

// The program words a refused interface in its own language, so the host gives no text.
Outcome<ObjectRef> HostObject::QueryInterface(const InterfaceId& iid) {
    if (iid == kUnknownInterface || iid == kDispatchInterface || iid == Declaration().id) {
        return NewReference();
    }
    return Failure{failure_numbers::kNoInterface, {}};
}

}  // namespace tolvane::sim
