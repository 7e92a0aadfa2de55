// Checks of by-reference slots and indices.
#include "sim/call_check.h"

#include <cmath>
#include <cstdio>
#include <limits>

namespace tolvane::sim {

using automation::DoubleArraySlot;
using automation::Failure;
using automation::Outcome;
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

// As VariantChangeType rounds, whatever rounding the floating-point environment is set to.
double RoundedHalfToEven(double number) {
    const double below = std::floor(number);
    const double fraction = number - below;
    if (fraction != 0.5) return fraction < 0.5 ? below : below + 1;
    return std::fmod(below, 2) == 0 ? below : below + 1;
}

// Why an index is refused with `number`, for the run's violations.
std::string IndexProblem(const Value& argument, std::int32_t number) {
    if (number != failure_numbers::kOverflow) {
        return std::string("is ") + ArgumentTypeName(argument.type()) + ", not a number";
    }
    char held[32];
    std::snprintf(held, sizeof held, "%.17g", argument.as<double>());
    return std::string("is ") + held + ", beyond 32 bits";
}

}  // namespace

Failure ArgumentMisfit(const MemberDeclaration& member, std::int32_t number, std::size_t position,
                       const std::string& problem) {
    Failure failure{number, std::string(member.name) + " (member " + std::to_string(member.id) +
                                "): argument " + std::to_string(position) + " " + problem + "."};
    failure.argument = static_cast<std::uint32_t>(position);
    return failure;
}

Outcome<std::int32_t> IndexOf(const Value& argument) {
    if (argument.holds<std::int16_t>()) return std::int32_t{argument.as<std::int16_t>()};
    if (argument.holds<std::int32_t>()) return argument.as<std::int32_t>();
    if (!argument.holds<double>()) return Failure{failure_numbers::kTypeMismatch, {}};
    const double index = RoundedHalfToEven(argument.as<double>());
    // Written so that NaN falls outside too.
    if (!(index >= std::numeric_limits<std::int32_t>::min() &&
          index <= std::numeric_limits<std::int32_t>::max())) {
        return Failure{failure_numbers::kOverflow, {}};
    }
    return static_cast<std::int32_t>(index);
}

// Messages are composed only for a call that fails, so that a fitting call costs no text.
std::optional<Failure> CheckArguments(const MemberDeclaration& member,
                                      const std::vector<Value>& arguments) {
    const auto misfit = [&member](std::size_t i, const std::string& problem) {
        return ArgumentMisfit(member, failure_numbers::kTypeMismatch, i + 1, problem);
    };
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        if (const char* problem = SlotProblem(arguments[i])) return misfit(i, problem);
        // Every VARIANT parameter of the host is an index.
        if (member.parameters[i] != ParameterType::Variant) continue;
        if (const auto index = IndexOf(arguments[i]); !index) {
            return ArgumentMisfit(member, index.failure().number, i + 1,
                                  IndexProblem(arguments[i], index.failure().number));
        }
    }
    if (member.sole_index) {
        const std::int32_t index = IndexOf(arguments[0]).value();
        if (index != *member.sole_index) {
            return misfit(0, "is " + std::to_string(index) + ", expected " +
                                 std::to_string(*member.sole_index));
        }
    }
    return std::nullopt;
}

}  // namespace tolvane::sim
