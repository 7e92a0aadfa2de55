// How a host that dispatches through its type library takes a call's arguments, once the
// dispatch rules have let the call reach a member with as many arguments as it has parameters:
// a VARIANT parameter takes any argument as it comes; a by-value parameter takes another type
// by conversion, reading a by-reference argument through; a by-reference parameter takes an
// argument of exactly its pointer type and refuses any other.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <variant>
#include <vector>

#include "host/automation/value.h"

namespace tolvane::sim {

// A parameter's type as the host's type library declares it, by its automation type code.
enum class ParameterType : std::uint16_t {
    Variant = 0x000C,         // VARIANT
    Double = 0x0005,          // double, by value
    Int32Ref = 0x4003,        // long*
    DoubleRef = 0x4005,       // double*
    DoubleArrayRef = 0x6005,  // SAFEARRAY(double)*
};

// "Variant", "Double", "Int32Ref" and so on, as the run's violations name types.
const char* ParameterTypeName(ParameterType type);
// An argument's type as the run's violations name it: "Int16", "DoubleRef", or "type code
// 0x4002" for a type the program's values do not model.
std::string ArgumentTypeName(automation::VarType type);

// An argument the host does not take: the call fails with `number`, naming the argument.
struct ArgumentRefusal {
    std::int32_t number;
    std::size_t position;  // from 1, in parameter order
    std::string reason;    // for the run's violations: "is Int32Ref, expected DoubleRef"
};

// The arguments as the member receives them, one per parameter, or the first refusal.
using TakenArguments = std::variant<std::vector<automation::Value>, ArgumentRefusal>;

// The arguments stand in parameter order, as many as the parameters.
TakenArguments TakeArguments(const std::vector<ParameterType>& parameters,
                             const std::vector<automation::Value>& arguments);

// An argument once more, as a member receives it: a by-reference argument still points at the
// caller's variable. No member takes an object, so an object keeps only its type code.
automation::Value ArgumentCopy(const automation::Value& argument);

}  // namespace tolvane::sim
