/*
 * Pairs each of hostsim's own option names with a function that stores its value in the
 * HostsimOptions given. The functions keep references into that struct, so it must outlive the
 * returned list.
 */
#include "tools/hostsim/command_line.h"

#include "runner/whole_number.h"

namespace tolvane::hostsim {

namespace {

constexpr std::uint64_t kMostRoundTrips = 1ull << 40;
// Up to a day: a chain of many thousand levels takes the best part of an hour under Wine.
constexpr std::uint64_t kMostSeconds = 86400;

runner::ValueOption Text(const char* option, std::optional<std::string>& into) {
    return {option, [&into](const std::string& value) { into = value; }};
}

// The cast narrows to the field's type, so `most` must fit it: 86400 fits the unsigned seconds,
// and 1 << 40 goes only to 64-bit fields.
template <typename Number>
runner::ValueOption WholeNumber(const char* option, Number& into, std::uint64_t least,
                                std::uint64_t most) {
    return {option, [&into, option, least, most](const std::string& value) {
                into = static_cast<Number>(runner::WholeNumber(option, value, least, most));
            }};
}

}  // namespace

// Only the internal host process option admits 0, its value for never dying.
std::vector<runner::ValueOption> OwnOptions(HostsimOptions& into) {
    return {Text("--program", into.program),
            Text("--pictures", into.pictures),
            Text("--round-trips", into.round_trips),
            Text("--call-record", into.call_record),
            WholeNumber("--idle-limit", into.idle_limit_seconds, 1, kMostSeconds),
            WholeNumber("--timeout", into.timeout_seconds, 1, kMostSeconds),
            WholeNumber("--host-dies-at-call", into.host_dies_at_call, 1, kMostRoundTrips),
            WholeNumber("--host-dies-at-prompt", into.host_dies_at_prompt, 1, 1 << 16),
            WholeNumber(kHostProcessOption, into.host_process_dying_at, 0, kMostRoundTrips)};
}

}  // namespace tolvane::hostsim
