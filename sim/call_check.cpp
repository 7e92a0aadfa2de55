// Checks of by-reference slots and indices.
#include "sim/call_check.h"

#include <cmath>
#include <cstdio>
#include <limits>

#include "sim/host_failures.h"

namespace tolvane::sim {

using automation::DoubleArraySlot;
using automation::Failure;
using automation::Outcome;
using automation::Value;
using automation::VarType;

namespace {

// A by-reference argument must point at a variable; an array slot must be empty on entry.
const char* SlotProblem(const Value& argument) {
    // A type code outside the listed ones matches no case and reaches the null return, so it
    // counts as no slot problem here.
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
            // The pointer is tested first, since this test reads the slot behind it.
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

// A number as the run's violations show it, every digit it needs.
std::string Shown(double number) {
    char shown[32];
    std::snprintf(shown, sizeof shown, "%.17g", number);
    return shown;
}

// What a by-reference number for the host to write holds on entry; nothing for one that holds
// 0 or is no by-reference number.
std::optional<double> HeldOnEntry(const Value& argument) {
    if (argument.holds<std::int32_t*>()) {
        const std::int32_t* variable = argument.as<std::int32_t*>();
        if (variable && *variable != 0) return *variable;
    } else if (argument.holds<double*>()) {
        const double* variable = argument.as<double*>();
        if (variable && *variable != 0) return *variable;
    }
    return std::nullopt;
}

// The argument at `position` (from 1) and what is wrong with it, as the run's violations word
// it: "Item (member 0): argument 1 is Text, not a number."
std::string MisfitText(const MemberDeclaration& member, std::size_t position,
                       const std::string& problem) {
    return std::string(member.name) + " (member " + std::to_string(member.id) + "): argument " +
           std::to_string(position) + " " + problem + ".";
}

// Why an index is refused with `number`, for the run's violations.
std::string IndexProblem(const Value& argument, std::int32_t number) {
    if (number != host_failures::kOverflow) {
        return std::string("is ") + ArgumentTypeName(argument.type()) + ", not a number";
    }
    return "is " + Shown(argument.as<double>()) + ", beyond 32 bits";
}

}  // namespace

Failure ArgumentMisfit(const MemberDeclaration& member, std::int32_t number, std::size_t position,
                       const std::string& problem) {
    Failure failure{number, MisfitText(member, position, problem)};
    failure.argument = static_cast<std::uint32_t>(position);
    return failure;
}

Outcome<std::int32_t> IndexOf(const Value& argument) {
    if (argument.holds<std::int16_t>()) return std::int32_t{argument.as<std::int16_t>()};
    if (argument.holds<std::int32_t>()) return argument.as<std::int32_t>();
    if (!argument.holds<double>()) return Failure{host_failures::kTypeMismatch, {}};
    const double index = RoundedHalfToEven(argument.as<double>());
    // Written so that NaN falls outside too.
    if (!(index >= std::numeric_limits<std::int32_t>::min() &&
          index <= std::numeric_limits<std::int32_t>::max())) {
        return Failure{host_failures::kOverflow, {}};
    }
    return static_cast<std::int32_t>(index);
}

// Messages are composed only for a call that fails, so that a fitting call costs no text.
std::optional<Failure> CheckArguments(const MemberDeclaration& member,
                                      const std::vector<Value>& arguments) {
    const auto misfit = [&member](std::size_t i, const std::string& problem) {
        return ArgumentMisfit(member, host_failures::kTypeMismatch, i + 1, problem);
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

std::vector<std::string> StaleNumbers(const MemberDeclaration& member,
                                      const std::vector<Value>& arguments) {
    std::vector<std::string> stale;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        if (const auto held = HeldOnEntry(arguments[i])) {
            stale.push_back(
                MisfitText(member, i + 1, "holds " + Shown(*held) + " on entry, not 0"));
        }
    }
    return stale;
}

}  // namespace tolvane::sim
