// How a host that dispatches through its type library answers a call, before the member runs:
// the call's flags must overlap the member's declared kind, a member takes exactly its
// parameters, except that a property get without parameters, given arguments, hands them all
// on to its result's default member, with the caller's flags.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>

#include "host/automation/object.h"
#include "host/automation/value.h"

namespace tolvane::sim {

enum class DeclaredKind { Method, PropertyGet };

enum class DispatchVerdict {
    Accept,   // the member runs with the arguments as passed
    Forward,  // the member runs with its own parameters; its result's default member gets the rest
    Refuse,   // the call fails with `refusal`, without reaching the member
};

struct DispatchAnswer {
    DispatchVerdict verdict;
    std::int32_t refusal = 0;   // for Refuse: the automation failure number
    std::size_t forwarded = 0;  // for Forward: how many of the last arguments go on
};

// Whether the call's flags ask for a method call, a property get or either, and nothing else:
// no member of the host takes a property put.
bool IsGetOrCall(automation::CallKind call);

DispatchAnswer Dispatch(DeclaredKind declared, std::size_t declared_parameters,
                        automation::CallKind call, std::size_t argument_count);

// The member that forwarded arguments go to.
inline constexpr automation::DispId kDefaultMember = 0;

// Why a forwarded call cannot go on to the default member of the member's result: nothing
// when the result is an object to call.
std::optional<std::int32_t> ForwardRefusal(const automation::Value& result);

}  // namespace tolvane::sim
