#include "sim/dispatch_rules.h"

#include "sim/host_failures.h"

namespace tolvane::sim {

using automation::CallKind;

namespace {

// The dispatch flags of each kind of call, written out here so that the rules do not lean on
// the program's own encoding.
constexpr std::uint16_t kDispatchMethod = 1;
constexpr std::uint16_t kDispatchPropertyGet = 2;

bool FlagsOverlap(DeclaredKind declared, CallKind call) {
    const auto flags = static_cast<std::uint16_t>(call);
    return (flags & (declared == DeclaredKind::Method ? kDispatchMethod : kDispatchPropertyGet)) !=
           0;
}

}  // namespace

bool IsGetOrCall(CallKind call) {
    const auto flags = static_cast<std::uint16_t>(call);
    return flags != 0 && (flags & ~(kDispatchMethod | kDispatchPropertyGet)) == 0;
}

DispatchAnswer Dispatch(DeclaredKind declared, std::size_t declared_parameters, CallKind call,
                        std::size_t argument_count) {
    if (!FlagsOverlap(declared, call))
        return {DispatchVerdict::Refuse, host_failures::kMemberNotFound};
    if (argument_count == declared_parameters) return {DispatchVerdict::Accept};
    // Only a property without parameters hands arguments on; one with parameters takes
    // exactly its own, as a method does.
    if (declared == DeclaredKind::PropertyGet && declared_parameters == 0) {
        return {DispatchVerdict::Forward, 0, argument_count};
    }
    return {DispatchVerdict::Refuse, host_failures::kBadParameterCount};
}

// A number, a text or an empty reference has no members to take the rest of the arguments.
std::optional<std::int32_t> ForwardRefusal(const automation::Value& result) {
    if (result.type() == automation::VarType::Object && result.as<automation::ObjectRef>()) {
        return std::nullopt;
    }
    return host_failures::kNotACollection;
}

}  // namespace tolvane::sim
