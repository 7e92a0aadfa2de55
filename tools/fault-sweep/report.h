// What a sweep tells: each run that broke a promise, with the promises and what reproduces it
// (its scenario file, written for it unless it came from one, and its seed for a schedule), and
// the counts.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <ostream>
#include <string>

#include "tools/fault-sweep/sweep_run.h"

namespace tolvane::sweep {

class Report {
public:
    // Scenario files of the runs that broke a promise go to `findings`, made when first needed.
    Report(std::ostream& out, std::string findings) : out_(out), findings_(std::move(findings)) {}

    void Judge(const SweepRun& run, const Played& played,
               std::optional<std::uint64_t> seed = std::nullopt);

    std::size_t Runs() const { return runs_; }
    std::size_t Faults() const { return faults_; }
    std::size_t Violations() const { return violations_; }

private:
    std::string WriteFinding(const SweepRun& run, const Played& played);

    std::ostream& out_;
    std::string findings_;
    std::size_t runs_ = 0;
    std::size_t faults_ = 0;
    std::size_t violations_ = 0;
    std::size_t findings_written_ = 0;
};

}  // namespace tolvane::sweep
