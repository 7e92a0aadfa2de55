// Checks of by-reference slots and indices.
#include "sim/call_check.h"

#include <cmath>
#include <limits>

namespace tolvane::sim {

using automation::DoubleArraySlot;
using automation::Failure;
using automation::Value;
using automation::VarType;
namespace failure_numbers = automation::failure_numbers;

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

}  // namespace

Failure ArgumentMisfit(const MemberDeclaration& member, std::int32_t number, std::size_t position,
                       const std::string& problem) {
    Failure failure{number, std::string(member.name) + " (member " + std::to_string(member.id) +
                                "): argument " + std::to_string(position) + " " + problem + "."};
    failure.argument = static_cast<std::uint32_t>(position);
    return failure;
}

std::optional<std::int32_t> WholeNumber(const Value& argument) {
    // Types are matched exactly: a Boolean, or an integer passed by reference, ends up as nothing,
    // even though a by-value double parameter would take either.
    if (argument.holds<std::int16_t>()) return argument.as<std::int16_t>();
    if (argument.holds<std::int32_t>()) return argument.as<std::int32_t>();
    if (!argument.holds<double>()) return std::nullopt;
    const double number = argument.as<double>();
    // NaN fails the first test, since it differs from itself; infinities equal their floor and are
    // stopped by the range. So 3.0 passes, while 2.5 and 2147483648.0 do not. The range has to be
    // settled before the cast, which is undefined for a double that does not fit.
    if (number != std::floor(number) || !(number >= std::numeric_limits<std::int32_t>::min() &&
                                          number <= std::numeric_limits<std::int32_t>::max())) {
        return std::nullopt;
    }
    return static_cast<std::int32_t>(number);
}

// Messages are composed only for a call that fails, so that a fitting call costs no text.
std::optional<Failure> CheckArguments(const MemberDeclaration& member,
                                      const std::vector<Value>& arguments) {
    const auto misfit = [&member](std::size_t i, const std::string& problem) {
        return ArgumentMisfit(member, failure_numbers::kTypeMismatch, i + 1, problem);
    };
    // Needs at least as many declared parameters as arguments, because the loop indexes
    // `member.parameters` by argument without a bound check.
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        if (const char* problem = SlotProblem(arguments[i])) return misfit(i, problem);
        // Every VARIANT parameter of the host is an index.
        if (member.parameters[i] == ParameterType::Variant && !WholeNumber(arguments[i])) {
            return misfit(i, std::string("is ") + ArgumentTypeName(arguments[i].type()) +
                                 ", not a whole number");
        }
    }
    if (member.sole_index) {
        // The loop has already turned away a VARIANT argument that is no whole number, so the
        // dereference relies on a member with `sole_index` taking its index as a first, VARIANT
        // parameter. With a `sole_index` of 1, an index of 2 gives "is 2, expected 1".
        const std::int32_t index = *WholeNumber(arguments[0]);
        if (index != *member.sole_index) {
            return misfit(0, "is " + std::to_string(index) + ", expected " +
                                 std::to_string(*member.sole_index));
        }
    }
    return std::nullopt;
}

}  // namespace tolvane::sim
