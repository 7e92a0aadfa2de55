/*
 * Reads the arguments from left to right into a SweepOptions that starts with the defaults. A
 * later option overwrites an earlier one of the same name, while arguments without leading dashes
 * gather as scenario files. The first argument that cannot be used ends the reading with nothing,
 * so no half-read options get out.
 */
#include "tools/fault-sweep/sweep_options.h"

#include <algorithm>
#include <stdexcept>
#include <thread>

namespace tolvane::sweep {

std::optional<SweepOptions> ParseSweepOptions(const std::vector<std::string>& arguments) {
    // hardware_concurrency may answer 0 when the count is unknown; the outer max turns that into
    // one thread.
    SweepOptions options;
    // As many threads as the machine has, but never more than the six a build may use.
    options.threads = std::max(1u, std::min(6u, std::thread::hardware_concurrency()));
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        // An option that stands last has no value, so it misses its own branch and is refused like
        // an unknown one.
        const bool has_value = i + 1 < arguments.size();
        try {
            if (argument == "--schedules" && has_value) {
                options.schedules = std::stoull(arguments[++i]);
            } else if (argument == "--first-seed" && has_value) {
                options.first_seed = std::stoull(arguments[++i]);
            } else if (argument == "--seed" && has_value) {
                options.seed = std::stoull(arguments[++i]);
            } else if (argument == "--threads" && has_value) {
                options.threads = static_cast<unsigned>(std::stoul(arguments[++i]));
                if (options.threads == 0) return std::nullopt;
            } else if (argument == "--findings" && has_value) {
                options.findings = arguments[++i];
            } else if (argument == "--summary" && has_value) {
                options.summary = arguments[++i];
            } else if (argument.rfind("--", 0) == 0) {
                return std::nullopt;
            } else {
                options.scenarios.push_back(argument);
            }
        } catch (const std::logic_error&) {  // a count that is no number, or too large
            return std::nullopt;
        }
    }
    return options;
}

}  // namespace tolvane::sweep
