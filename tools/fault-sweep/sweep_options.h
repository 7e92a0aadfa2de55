// fault-sweep's command line.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace tolvane::sweep {

inline constexpr char kUsage[] =
    "usage: fault-sweep [--schedules N] [--first-seed S] [--threads N] [--findings DIR]\n"
    "                   [--summary FILE]\n"
    "       fault-sweep --seed S [--findings DIR] [--summary FILE]\n"
    "       fault-sweep [--threads N] [--findings DIR] [--summary FILE] SCENARIO.json...";

struct SweepOptions {
    std::uint64_t schedules = 2000;
    std::uint64_t first_seed = 1;
    std::optional<std::uint64_t> seed;  // that schedule alone
    std::string findings = "fault-sweep-findings";
    std::optional<std::string> summary;  // a file for the counts as JSON
    unsigned threads = 1;
    std::vector<std::string> scenarios;  // files to judge instead of the sweep's own runs
};

// Throws runner::UsageError, naming the option, for a command line that cannot be used.
SweepOptions ParseSweepOptions(const std::vector<std::string>& arguments);

}  // namespace tolvane::sweep
