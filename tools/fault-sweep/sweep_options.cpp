/*
 * Turns the command line into sweep options in one pass, taking the next argument as the value of
 * each option that needs one and treating whatever does not start with two dashes as a scenario
 * file. Bad usage leaves as a UsageError, which main answers with the usage text and exit code 2.
 * Options that exclude each other are not refused here: main puts scenario files before a single
 * seed, and that before the full sweep.
 */
#include "tools/fault-sweep/sweep_options.h"

#include <algorithm>
#include <limits>
#include <thread>

#include "runner/runner_options.h"
#include "runner/whole_number.h"

namespace tolvane::sweep {

namespace {

using runner::WholeNumber;

constexpr std::uint64_t kMostSeed = std::numeric_limits<std::uint64_t>::max();
// A billion schedules is years of sweeping; with the first seed so bounded, the last seed,
// first_seed + schedules - 1, is still a seed.
constexpr std::uint64_t kMostSchedules = 1'000'000'000;
// At both limits the last seed is kMostSeed itself: the billion taken off and the 1 added here
// cancel out in first_seed + schedules - 1.
constexpr std::uint64_t kMostFirstSeed = kMostSeed - kMostSchedules + 1;
constexpr std::uint64_t kMostThreads = 256;

}  // namespace

SweepOptions ParseSweepOptions(const std::vector<std::string>& arguments) {
    SweepOptions options;
    // As many threads as the machine has, but never more than the six a build may use.
    options.threads = std::max(1u, std::min(6u, std::thread::hardware_concurrency()));
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        const bool value_option = argument == "--schedules" || argument == "--first-seed" ||
                                  argument == "--seed" || argument == "--threads" ||
                                  argument == "--findings" || argument == "--summary";
        // Checked before any branch steps to the value, so arguments[++i] below stays in range.
        if (value_option && i + 1 == arguments.size()) {
            throw runner::UsageError(argument + " needs a value");
        }
        if (argument == "--schedules") {
            options.schedules = WholeNumber(argument, arguments[++i], 1, kMostSchedules);
        } else if (argument == "--first-seed") {
            options.first_seed = WholeNumber(argument, arguments[++i], 0, kMostFirstSeed);
        } else if (argument == "--seed") {
            // The full range is allowed, as a single schedule adds nothing to its seed.
            options.seed = WholeNumber(argument, arguments[++i], 0, kMostSeed);
        } else if (argument == "--threads") {
            options.threads =
                static_cast<unsigned>(WholeNumber(argument, arguments[++i], 1, kMostThreads));
        } else if (argument == "--findings") {
            // The value is taken as it stands, even if it starts with dashes, and a repeated
            // option overwrites the earlier one.
            options.findings = arguments[++i];
        } else if (argument == "--summary") {
            options.summary = arguments[++i];
        } else if (argument.rfind("--", 0) == 0) {
            throw runner::UsageError("unknown option " + argument);
        } else {
            options.scenarios.push_back(argument);
        }
    }
    return options;
}

}  // namespace tolvane::sweep
