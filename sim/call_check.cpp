// Checks of call kind, argument count, argument types and by-reference slots.
#include "sim/call_check.h"

namespace tolvane::sim {

using automation::CallKind;
using automation::DoubleArraySlot;
using automation::Failure;
using automation::Value;
using automation::VarType;
namespace failure_numbers = automation::failure_numbers;

namespace {

const char* KindName(CallKind kind) { return kind == CallKind::Method ? "a method" : "a property"; }

// A by-reference argument must point at a variable; an array slot must be empty on entry.
const char* SlotProblem(const Value& argument) {
    switch (argument.type()) {
        case VarType::Int32Ref:
            if (!argument.as<std::int32_t*>()) return "points at no variable";
            break;
        case VarType::DoubleRef:
            if (!argument.as<double*>()) return "points at no variable";
            break;
        case VarType::DoubleArrayRef: {
            DoubleArraySlot* slot = argument.as<DoubleArraySlot*>();
            if (!slot) return "points at no variable";
            if (*slot) return "holds an array on entry";
            break;
        }
        default:
            break;
    }
    return nullptr;
}

// How messages name a member: its operation and its name or dispatch id.
std::string MemberLabel(const Member& member) {
    std::string label = OperationName(member.operation);
    label += member.name ? std::string(" (\"") + member.name + "\")"
                         : " (member " + std::to_string(member.id) + ")";
    return label;
}

}  // namespace

// Messages are composed only for a call that fails, so that a fitting call costs no text.
std::optional<Failure> CheckCall(const Member& member, CallKind kind,
                                 const std::vector<Value>& arguments) {
    if (!automation::Overlaps(kind, member.kind)) {
        return Failure{failure_numbers::kMemberNotFound, MemberLabel(member) + " is " +
                                                             KindName(member.kind) +
                                                             ", called as " + KindName(kind) + "."};
    }
    if (arguments.size() != member.parameters.size()) {
        return Failure{failure_numbers::kBadParameterCount,
                       MemberLabel(member) + " takes " + std::to_string(member.parameters.size()) +
                           " arguments, called with " + std::to_string(arguments.size()) + "."};
    }
    const auto position = [&member](std::size_t i) {
        return "Argument " + std::to_string(i + 1) + " of " + MemberLabel(member);
    };
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        if (arguments[i].type() != member.parameters[i]) {
            return Failure{failure_numbers::kTypeMismatch,
                           position(i) + " is " + automation::TypeName(arguments[i].type()) +
                               ", expected " + automation::TypeName(member.parameters[i]) + "."};
        }
        if (const char* problem = SlotProblem(arguments[i])) {
            return Failure{failure_numbers::kTypeMismatch, position(i) + " " + problem + "."};
        }
    }
    if (member.only_first_value && arguments[0].as<std::int16_t>() != *member.only_first_value) {
        return Failure{failure_numbers::kTypeMismatch,
                       position(0) + " is " + std::to_string(arguments[0].as<std::int16_t>()) +
                           ", expected " + std::to_string(*member.only_first_value) + "."};
    }
    return std::nullopt;
}

}  // namespace tolvane::sim
