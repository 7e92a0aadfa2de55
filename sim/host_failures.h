// The failure numbers the simulated host answers with, as COM and automation define them,
// written out here apart from the program's own table: a wrong number on either side fails
// tests/sim/failure_numbers_test.cpp instead of being mirrored by the host and passing.
#pragma once

#include <cstdint>

namespace tolvane::sim::host_failures {

// Refusals of a host that dispatches through its type library: of its dispatch rules, its
// argument rules and the checks of its arguments, each with the number alone.
inline constexpr std::int32_t kMemberNotFound = static_cast<std::int32_t>(0x80020003);
inline constexpr std::int32_t kTypeMismatch = static_cast<std::int32_t>(0x80020005);
inline constexpr std::int32_t kUnknownName = static_cast<std::int32_t>(0x80020006);
inline constexpr std::int32_t kOverflow = static_cast<std::int32_t>(0x8002000A);
inline constexpr std::int32_t kBadParameterCount = static_cast<std::int32_t>(0x8002000E);
inline constexpr std::int32_t kNotACollection = static_cast<std::int32_t>(0x80020011);
inline constexpr std::int32_t kNoInterface = static_cast<std::int32_t>(0x80004002);

// The running-object table's answers for a host that is not running and for a class name no
// server is registered under.
inline constexpr std::int32_t kNotRunning = static_cast<std::int32_t>(0x800401E3);
inline constexpr std::int32_t kInvalidClassName = static_cast<std::int32_t>(0x800401F3);

// The host's own refusals of a request it cannot serve, each with its own description.
inline constexpr std::int32_t kRefused = static_cast<std::int32_t>(0x80004005);
inline constexpr std::int32_t kInvalidArgument = static_cast<std::int32_t>(0x80070057);

}  // namespace tolvane::sim::host_failures
