// The call pipeline shared by all simulated host objects: member lookup, contract check,
// fault injection, then the object's own work.
#include "sim/host_object.h"

#include <utility>

namespace tolvane::sim {

using automation::CallKind;
using automation::DispId;
using automation::Failure;
using automation::InterfaceId;
using automation::ObjectRef;
using automation::Outcome;
using automation::Value;
namespace failure_numbers = automation::failure_numbers;

HostObject::HostObject(std::shared_ptr<HostState> state) : state_(std::move(state)) {
    ++state_->held;
}

HostObject::HostObject(const HostObject& other) : Object(), state_(other.state_) { ++state_->held; }

HostObject::~HostObject() { --state_->held; }

Failure HostObject::Violation(Failure failure) {
    state_->violations.push_back(Description() + ": " + failure.description);
    return failure;
}

Outcome<Value> HostObject::Invoke(DispId id, CallKind kind, const std::vector<Value>& arguments) {
    const Member* member = nullptr;
    for (const Member& candidate : Members()) {
        if (candidate.id == id) member = &candidate;
    }
    if (!member) {
        return Violation(
            {failure_numbers::kMemberNotFound, "No member " + std::to_string(id) + "."});
    }
    if (auto misfit = CheckCall(*member, kind, arguments)) return Violation(std::move(*misfit));

    std::optional<std::int16_t> index;
    if (member->operation == Operation::ListItem) index = arguments[0].as<std::int16_t>();
    if (const FaultEffect* fault = state_->faults.Catch(member->operation, Target(), index)) {
        return EffectOf(*fault);
    }
    return Perform(member->operation, arguments);
}

// Names are matched exactly, so that a misspelt name is caught rather than forgiven.
Outcome<DispId> HostObject::MemberId(const std::string& name) {
    for (const Member& member : Members()) {
        if (member.name && name == member.name) return member.id;
    }
    return Failure{failure_numbers::kUnknownName, {}};
}

// The program words a refused interface in its own language, so the host gives no text.
Outcome<ObjectRef> HostObject::QueryInterface(const InterfaceId& iid) {
    if (iid == kUnknownInterface || iid == kDispatchInterface || Answers(iid)) {
        return NewReference();
    }
    return Failure{failure_numbers::kNoInterface, {}};
}

}  // namespace tolvane::sim
