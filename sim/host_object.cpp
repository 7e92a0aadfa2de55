// The call pipeline shared by all simulated host objects: member lookup, the dispatch rules,
// the argument rules, the arguments' check, fault injection, then the object's own work.
#include "sim/host_object.h"

#include <utility>

#include "sim/call_check.h"
#include "sim/host_failures.h"

namespace tolvane::sim {

using automation::CallKind;
using automation::DispId;
using automation::Failure;
using automation::InterfaceId;
using automation::ObjectRef;
using automation::Outcome;
using automation::Value;

namespace {

// The arguments from `first` to `end` once more, for one part of a forwarded call.
std::vector<Value> Copies(const std::vector<Value>& arguments, std::size_t first, std::size_t end) {
    std::vector<Value> copies;
    copies.reserve(end - first);
    for (std::size_t i = first; i < end; ++i) copies.push_back(ArgumentCopy(arguments[i]));
    return copies;
}

}  // namespace

HostObject::HostObject(std::shared_ptr<HostState> state) : state_(std::move(state)) {
    ++state_->held;
}

HostObject::HostObject(const HostObject& other) : Object(), state_(other.state_) { ++state_->held; }

HostObject::~HostObject() { --state_->held; }

Failure HostObject::NotPerformed() { return {host_failures::kMemberNotFound, {}}; }

const InterfaceDeclaration& HostObject::Declaration() const {
    return state_->declarations.Of(Interface());
}

void HostObject::RecordViolation(const std::string& description) {
    state_->violations.push_back(Description() + ": " + description);
}

Failure HostObject::Violation(const Failure& failure) {
    RecordViolation(failure.description);
    Failure refused{failure.number, {}};
    refused.argument = failure.argument;
    return refused;
}

Outcome<Value> HostObject::Invoke(DispId id, CallKind kind, const std::vector<Value>& arguments) {
    if (!IsGetOrCall(kind)) {
        return Violation({host_failures::kMemberNotFound,
                          "call flags " + std::to_string(static_cast<unsigned>(kind)) +
                              " ask for neither a method call nor a property get."});
    }
    const MemberDeclaration* member = Declaration().Member(id);
    if (!member) {
        if (Declaration().Lacks(id)) return Failure{host_failures::kMemberNotFound, {}};
        return Violation({host_failures::kMemberNotFound, "No member " + std::to_string(id) + "."});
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

// A refusal of the argument rules is the host's answer and, as no call the program makes
// should draw one, a call violation too. A stale by-reference number is recorded alone.
Outcome<Value> HostObject::Run(const MemberDeclaration& member,
                               const std::vector<Value>& arguments) {
    TakenArguments taken = TakeArguments(member.parameters, arguments);
    if (const auto* refusal = std::get_if<ArgumentRefusal>(&taken)) {
        return Violation(
            ArgumentMisfit(member, refusal->number, refusal->position, refusal->reason));
    }
    const std::vector<Value>& received = std::get<std::vector<Value>>(taken);
    if (auto misfit = CheckArguments(member, received)) return Violation(*misfit);
    for (const std::string& stale : StaleNumbers(member, received)) RecordViolation(stale);
    std::optional<std::int32_t> index;
    if (member.operation == Operation::ListItem) index = IndexOf(received[0]).value();
    if (const FaultEffect* fault = state_->Answer(
            member.operation, [this] { return Target(); }, index)) {
        return EffectOf(*fault);
    }
    return Perform(member.operation, received);
}

// The member's result is held for the call alone: it is released once its default member
// has answered.
Outcome<Value> HostObject::Forward(const MemberDeclaration& member, CallKind kind,
                                   const std::vector<Value>& arguments, std::size_t forwarded) {
    const std::size_t own = arguments.size() - forwarded;
    auto result = Run(member, Copies(arguments, 0, own));
    if (!result) return result;
    if (const auto refusal = ForwardRefusal(result.value())) return Failure{*refusal, {}};
    auto answer = result.value().as<ObjectRef>()->Invoke(kDefaultMember, kind,
                                                         Copies(arguments, own, arguments.size()));
    // An argument the default member refused is named by its place in the caller's call.
    if (!answer && answer.failure().argument != 0) {
        Failure refused = answer.failure();
        refused.argument += static_cast<std::uint32_t>(own);
        return refused;
    }
    return answer;
}

const MemberDeclaration* HostObject::DeclaredMember(DispId member) const {
    return Declaration().Member(member);
}

Outcome<DispId> HostObject::MemberId(const std::string& name) {
    if (const MemberDeclaration* member = Declaration().MemberNamed(name)) return member->id;
    return Failure{host_failures::kUnknownName, {}};
}

// The program words a refused interface in its own language, so the host gives no text.
Outcome<ObjectRef> HostObject::QueryInterface(const InterfaceId& iid) {
    if (iid == kUnknownInterface || iid == kDispatchInterface || iid == Declaration().id) {
        return NewReference();
    }
    return Failure{host_failures::kNoInterface, {}};
}

}  // namespace tolvane::sim
