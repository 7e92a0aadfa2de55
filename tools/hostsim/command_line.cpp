#include "tools/hostsim/command_line.h"

#include <exception>
#include <string>

namespace tolvane::hostsim {

namespace {

constexpr char kTimeoutOption[] = "--timeout";
constexpr unsigned kDefaultTimeoutSeconds = 60;

unsigned Seconds(const std::string& text) {
    std::size_t used = 0;
    unsigned long seconds = 0;
    try {
        seconds = std::stoul(text, &used);
    } catch (const std::exception&) {
        used = 0;
    }
    if (used != text.size() || seconds == 0 || seconds > 3600) {
        throw sim::UsageError("--timeout takes seconds from 1 to 3600, not \"" + text + "\"");
    }
    return static_cast<unsigned>(seconds);
}

void CheckSeconds(const std::string& text) { Seconds(text); }

}  // namespace

std::vector<sim::ValueOption> OwnOptions() {
    return {{kProgramOption}, {kPicturesOption}, {kTimeoutOption, CheckSeconds}};
}

unsigned TimeoutSeconds(const sim::RunnerOptions& options) {
    const auto given = options.OwnValue(kTimeoutOption);
    return given ? Seconds(*given) : kDefaultTimeoutSeconds;
}

}  // namespace tolvane::hostsim
