// Failures as values: every automation call and conversion yields its result or a Failure,
// a 32-bit number and a description. No exception ever stands for a failed call.
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <variant>

namespace tolvane::automation {

struct Failure {
    std::int32_t number = 0;
    std::string description;  // UTF-8
    // The host's own report: its description stands as the host gave it, empty included.
    // Failures of our own layers and of the automation runtime are worded by the program.
    bool reported_by_host = false;
    // The argument the call failed at, counted from 1 in the order the call lists them; 0 when
    // none is known.
    std::uint32_t argument = 0;
};

// Failure numbers of the automation layer's own failures, the standard automation codes.
namespace failure_numbers {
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
}  // namespace failure_numbers

// The result of an operation: a value of T, or the Failure that prevented it.
template <typename T>
class [[nodiscard]] Outcome {
public:
    Outcome(T value) : state_(std::in_place_index<0>, std::move(value)) {}
    Outcome(Failure failure) : state_(std::in_place_index<1>, std::move(failure)) {}

    bool ok() const { return state_.index() == 0; }
    explicit operator bool() const { return ok(); }

    T& value() & { return std::get<0>(state_); }
    const T& value() const& { return std::get<0>(state_); }
    T&& value() && { return std::get<0>(std::move(state_)); }
    const Failure& failure() const { return std::get<1>(state_); }

private:
    std::variant<T, Failure> state_;
};

// An operation that yields nothing but may fail.
template <>
class [[nodiscard]] Outcome<void> {
public:
    Outcome() = default;
    Outcome(Failure failure) : failure_(std::move(failure)), ok_(false) {}

    bool ok() const { return ok_; }
    explicit operator bool() const { return ok_; }
    const Failure& failure() const { return failure_; }

private:
    Failure failure_;
    bool ok_ = true;
};

using Status = Outcome<void>;

}  // namespace tolvane::automation
