// What one run records from its threads: the host's computations arrive with COM calls on the
// main thread, the dialogs from the driver thread, the program's destroyed arrays from the
// thread that watches its process. One lock guards all of it.
#pragma once

#include <windows.h>

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "sim/transcript.h"
#include "tools/hostsim/records/array_print.h"
#include "windows/unique_owners.h"

namespace tolvane::hostsim {

class RunRecord {
public:
    // The transcript for the simulated host's constructor: the host writes its computations
    // into it, and only within `HostCall`.
    sim::Transcript& HostTranscript() { return transcript_; }
    // Runs a call of the simulated host under the lock, since the driver thread writes the
    // same transcript.
    template <typename Call>
    auto HostCall(Call call) {
        const auto guard = windows::LockExclusive(lock_);
        return call();
    }

    void Notice(const std::string& kind, const std::string& caption, const std::string& text);
    void Prompt(const std::string& caption, const std::string& text,
                const std::optional<std::string>& answer);
    void Compute(const std::string& document, double density);
    // The transcript's events from the `first`th on.
    nlohmann::json Events(std::size_t first = 0);

    // Calls and dialogs that broke the contract in a way the simulated host cannot see itself,
    // such as a type code no host value has.
    void AddViolation(std::string violation);
    // Every violation of the run: the host's own, as it gives them, then those added here.
    std::vector<std::string> ViolationsAfter(std::vector<std::string> hosts);

    // The arrays placed in the program's by-reference slots, those of the host's answers and
    // those of raw ones alike, are held until the program destroys them. Across processes the
    // program holds copies, known by their prints only.
    void ArrayHanded(ArrayPrint print);
    // Checks off one held array with this print; an array of the program's own has none.
    void ArrayDestroyed(const ArrayPrint& print);
    std::size_t ArraysHeld();
    // The held arrays from the `first`th on, in the order they were handed: in the host's own
    // process, where nothing watches the program destroy them, each handed array once.
    std::vector<ArrayPrint> HeldArraysFrom(std::size_t first);

private:
    SRWLOCK lock_ = SRWLOCK_INIT;
    sim::Transcript transcript_;
    std::vector<std::string> violations_;
    std::vector<ArrayPrint> arrays_held_;
};

}  // namespace tolvane::hostsim
