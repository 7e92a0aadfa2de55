// What one run records from both of its threads: the host's computations arrive with COM calls
// on the main thread, the dialogs from the driver thread. One lock guards all of it.
#pragma once

#include <windows.h>

#include <string>
#include <vector>

#include "sim/transcript.h"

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

    void AddViolation(std::string violation) {
        const ExclusiveScope guard(lock);
        violations.push_back(std::move(violation));
    }
};

}  // namespace tolvane::hostsim
