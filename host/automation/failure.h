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
