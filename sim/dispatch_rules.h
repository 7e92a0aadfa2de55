// How a host that dispatches through its type library answers a call, before the member runs:
// the call's flags must overlap the member's declared kind, a member takes exactly its
// parameters, except that a property get without parameters, given arguments, hands them all
// on to its result's default member.
#pragma once

#include <cstddef>
#include <cstdint>

#include "host/automation/object.h"

namespace tolvane::sim {

enum class DeclaredKind { Method, PropertyGet };

enum class Verdict {
    Accept,   // the member runs with the arguments as passed
    Forward,  // the member runs with its own parameters; its result's default member gets the rest
    Refuse,   // the call fails with `refusal`, without reaching the member
};

struct DispatchAnswer {
    Verdict verdict;
    std::int32_t refusal = 0;   // for Refuse: the automation failure number
    std::size_t forwarded = 0;  // for Forward: how many of the last arguments go on
};

DispatchAnswer Dispatch(DeclaredKind declared, std::size_t declared_parameters,
                        automation::CallKind call, std::size_t argument_count);

// The failure numbers of a refused call, as automation reports them.
namespace refusals {
inline constexpr std::int32_t kMemberNotFound = static_cast<std::int32_t>(0x80020003);
inline constexpr std::int32_t kBadParameterCount = static_cast<std::int32_t>(0x8002000E);
inline constexpr std::int32_t kNotACollection = static_cast<std::int32_t>(0x80020011);
}  // namespace refusals

}  // namespace tolvane::sim
