// The failure numbers of the automation layer's own failures and of those the program tells
// apart, the standard automation codes. The simulated hosts keep their own table of them
// (sim/host_failures.h), pinned against this one, so that the include table keeps this header
// from them.
#pragma once

#include <cstdint>

namespace tolvane::automation::failure_numbers {

inline constexpr std::int32_t kUnspecified = static_cast<std::int32_t>(0x80004005);
inline constexpr std::int32_t kNoInterface = static_cast<std::int32_t>(0x80004002);
inline constexpr std::int32_t kMemberNotFound = static_cast<std::int32_t>(0x80020003);
inline constexpr std::int32_t kParameterNotFound = static_cast<std::int32_t>(0x80020004);
inline constexpr std::int32_t kTypeMismatch = static_cast<std::int32_t>(0x80020005);
inline constexpr std::int32_t kUnknownName = static_cast<std::int32_t>(0x80020006);
inline constexpr std::int32_t kException = static_cast<std::int32_t>(0x80020009);
inline constexpr std::int32_t kOverflow = static_cast<std::int32_t>(0x8002000A);
inline constexpr std::int32_t kBadParameterCount = static_cast<std::int32_t>(0x8002000E);
inline constexpr std::int32_t kNotACollection = static_cast<std::int32_t>(0x80020011);
inline constexpr std::int32_t kNotRunning = static_cast<std::int32_t>(0x800401E3);
inline constexpr std::int32_t kInvalidClassName = static_cast<std::int32_t>(0x800401F3);
// The host's process has gone or its connection broke: the server is unavailable, the call
// failed in transit, or the object was disconnected.
inline constexpr std::int32_t kServerUnavailable = static_cast<std::int32_t>(0x800706BA);
inline constexpr std::int32_t kCallFailed = static_cast<std::int32_t>(0x800706BE);
inline constexpr std::int32_t kDisconnected = static_cast<std::int32_t>(0x80010108);
// "Object variable not set": a call on an empty reference.
inline constexpr std::int32_t kEmptyReference = static_cast<std::int32_t>(0x800A005B);

}  // namespace tolvane::automation::failure_numbers
