/*
 * Declares the options this program adds to the runner's and reads their values back as numbers.
 * One reader per numeric option holds its name and range; OwnOptions wraps it as a check, and the
 * functions at the end call it again for the value. An option that was not given reads as 0, which
 * the two time limits replace with their defaults.
 */
#include "tools/hostsim/command_line.h"

#include <exception>
#include <string>

namespace tolvane::hostsim {

namespace {

constexpr char kIdleLimitOption[] = "--idle-limit";
constexpr char kTimeoutOption[] = "--timeout";
constexpr char kDiesAtCallOption[] = "--host-dies-at-call";
constexpr char kDiesAtPromptOption[] = "--host-dies-at-prompt";
constexpr unsigned kDefaultIdleLimitSeconds = 60;
constexpr unsigned kDefaultTimeoutSeconds = 3600;

// A whole number from `least` to `most`, as the option takes it.
std::uint64_t Number(const char* option, const std::string& text, std::uint64_t least,
                     std::uint64_t most) {
    std::size_t used = 0;
    unsigned long long number = 0;
    try {
        number = std::stoull(text, &used);
    } catch (const std::exception&) {
        // No non-empty text has length 0, so this makes the test below refuse the text.
        used = 0;
    }
    // stoull stops at the first character it cannot use and accepts a minus sign, wrapping the
    // number round. Comparing lengths refuses "12x", where it used 2 of 3 characters, and the sign
    // is refused by itself. Empty text needs its own test because there both lengths are 0.
    if (text.empty() || text[0] == '-' || used != text.size() || number < least || number > most) {
        throw runner::UsageError(std::string(option) + " takes a number from " +
                                 std::to_string(least) + " to " + std::to_string(most) +
                                 ", not \"" + text + "\"");
    }
    return number;
}

constexpr std::uint64_t kMostRoundTrips = 1ull << 40;

// Up to a day: a chain of many thousand levels takes the best part of an hour under Wine.
std::uint64_t Seconds(const std::string& text) { return Number(kTimeoutOption, text, 1, 86400); }
std::uint64_t IdleSeconds(const std::string& text) {
    return Number(kIdleLimitOption, text, 1, 86400);
}
std::uint64_t Call(const std::string& text) {
    return Number(kDiesAtCallOption, text, 1, kMostRoundTrips);
}
std::uint64_t Prompt(const std::string& text) {
    return Number(kDiesAtPromptOption, text, 1, 1 << 16);
}
// Takes 0 as well, unlike the other readers.
std::uint64_t ServedCall(const std::string& text) {
    return Number(kServeHostOption, text, 0, kMostRoundTrips);
}

// Gives a reader the form of a check: the number is dropped, and only the UsageError for bad text
// matters. The reader is a template argument, so each instance is a plain function that takes just
// the text.
template <std::uint64_t (*Read)(const std::string&)>
void Check(const std::string& text) {
    Read(text);
}

// Where the reader's range starts at 1, a result of 0 can only mean that the option was not given.
std::uint64_t Given(const runner::RunnerOptions& options, const char* option,
                    std::uint64_t (*read)(const std::string&)) {
    const auto given = options.OwnValue(option);
    return given ? read(*given) : 0;
}

}  // namespace

std::vector<runner::ValueOption> OwnOptions() {
    // The first four take texts and have no check of their own here.
    return {{kProgramOption},
            {kPicturesOption},
            {kRoundTripsOption},
            {kCallRecordOption},
            {kIdleLimitOption, Check<IdleSeconds>},
            {kTimeoutOption, Check<Seconds>},
            {kDiesAtCallOption, Check<Call>},
            {kDiesAtPromptOption, Check<Prompt>},
            {kServeHostOption, Check<ServedCall>}};
}

unsigned IdleLimitSeconds(const runner::RunnerOptions& options) {
    const auto given = Given(options, kIdleLimitOption, IdleSeconds);
    // The reader allows at most 86400, which fits an unsigned.
    return given != 0 ? static_cast<unsigned>(given) : kDefaultIdleLimitSeconds;
}

unsigned TimeoutSeconds(const runner::RunnerOptions& options) {
    const auto given = Given(options, kTimeoutOption, Seconds);
    return given != 0 ? static_cast<unsigned>(given) : kDefaultTimeoutSeconds;
}

// Calls count from 1; 0 means the option was not given.
std::uint64_t HostDiesAtCall(const runner::RunnerOptions& options) {
    return Given(options, kDiesAtCallOption, Call);
}

std::uint64_t HostDiesAtPrompt(const runner::RunnerOptions& options) {
    return Given(options, kDiesAtPromptOption, Prompt);
}

// A result of 0 does not tell whether the option was given as 0 or left out.
std::uint64_t ServeHostDyingAt(const runner::RunnerOptions& options) {
    return Given(options, kServeHostOption, ServedCall);
}

}  // namespace tolvane::hostsim
