// What one run records from its threads: the host's computations arrive with COM calls on the
// main thread, the dialogs from the driver thread, the program's destroyed arrays from the
// thread that watches its process. One lock guards all of it.
#pragma once

#include <windows.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "sim/raw_answer.h"
#include "sim/transcript.h"
#include "tools/hostsim/array_print.h"
#include "tools/hostsim/call_record.h"

namespace tolvane::hostsim {

// A slim reader/writer lock held exclusively for the length of a scope.
class ExclusiveScope {
public:
    explicit ExclusiveScope(SRWLOCK& lock) : lock_(lock) { AcquireSRWLockExclusive(&lock_); }
    ~ExclusiveScope() { ReleaseSRWLockExclusive(&lock_); }
    ExclusiveScope(const ExclusiveScope&) = delete;
    ExclusiveScope& operator=(const ExclusiveScope&) = delete;

private:
    SRWLOCK& lock_;
};

struct RunRecord {
    SRWLOCK lock = SRWLOCK_INIT;
    sim::Transcript transcript;
    // Calls and dialogs that broke the contract in a way the simulated host cannot see itself,
    // such as a type code no host value has.
    std::vector<std::string> violations;

    // The arrays placed in the program's by-reference slots that it has not destroyed yet,
    // each by its elements: across processes the program holds copies, known by content only.
    std::vector<std::vector<double>> arrays_held;

    // The arrays of raw answers that the program holds and has not destroyed, by their prints.
    std::vector<ArrayPrint> raw_arrays_held;

    // Told after each call the host has answered, before the answer leaves: a host served from
    // a process of its own passes on what the call recorded here.
    std::function<void()> call_answered;
    // Asked after each call the host has performed: the raw answer that takes its place, if any.
    std::function<const sim::RawAnswer*()> raw_answer;
    // Where the calls are recorded, if they are.
    CallRecord* calls = nullptr;

    void AddViolation(std::string violation) {
        const ExclusiveScope guard(lock);
        violations.push_back(std::move(violation));
    }
    void ArrayHanded(std::vector<double> elements) {
        const ExclusiveScope guard(lock);
        arrays_held.push_back(std::move(elements));
    }
    // Checks off one held array with these elements; an array of the program's own has none.
    void ArrayDestroyed(const std::vector<double>& elements) {
        const ExclusiveScope guard(lock);
        const auto held = std::find(arrays_held.begin(), arrays_held.end(), elements);
        if (held != arrays_held.end()) arrays_held.erase(held);
    }
    void RawArrayHanded(ArrayPrint print) {
        const ExclusiveScope guard(lock);
        raw_arrays_held.push_back(std::move(print));
    }
    // Checks off one held array of a raw answer with this print: false when none has it.
    bool RawArrayDestroyed(const ArrayPrint& print) {
        const ExclusiveScope guard(lock);
        const auto held = std::find(raw_arrays_held.begin(), raw_arrays_held.end(), print);
        if (held == raw_arrays_held.end()) return false;
        raw_arrays_held.erase(held);
        return true;
    }
    bool HoldsRawArrays() {
        const ExclusiveScope guard(lock);
        return !raw_arrays_held.empty();
    }
    std::size_t ArraysHeld() {
        const ExclusiveScope guard(lock);
        return arrays_held.size() + raw_arrays_held.size();
    }
};

}  // namespace tolvane::hostsim
