// Checks of argument types and by-reference slots.
#include "sim/call_check.h"

namespace tolvane::sim {

using automation::DoubleArraySlot;
using automation::Failure;
using automation::Value;
using automation::VarType;
namespace failure_numbers = automation::failure_numbers;

namespace {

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
        case VarType::Empty:
        case VarType::Null:
        case VarType::Int16:
        case VarType::Int32:
        case VarType::Double:
        case VarType::Text:
        case VarType::Object:
        case VarType::Boolean:
            break;
    }
    return nullptr;
}

}  // namespace

// Messages are composed only for a call that fails, so that a fitting call costs no text.
std::optional<Failure> CheckArguments(const MemberDeclaration& member,
                                      const std::vector<Value>& arguments) {
    const auto position = [&member](std::size_t i) {
        return std::string(member.name) + " (member " + std::to_string(member.id) + "): argument " +
               std::to_string(i + 1);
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
    if (member.sole_index && arguments[0].as<std::int16_t>() != *member.sole_index) {
        return Failure{failure_numbers::kTypeMismatch,
                       position(0) + " is " + std::to_string(arguments[0].as<std::int16_t>()) +
                           ", expected " + std::to_string(*member.sole_index) + "."};
    }
    return std::nullopt;
}

}  // namespace tolvane::sim
