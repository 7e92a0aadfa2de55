#include "runner/transcript_check.h"

#include <algorithm>

namespace tolvane::runner {

using nlohmann::json;

namespace {

// A run's texts need not be UTF-8 (an answer typed at the terminal is taken as it came), so a
// bad byte is shown as U+FFFD rather than failing the check.
std::string Shown(const json& event) {
    return event.dump(-1, ' ', false, json::error_handler_t::replace);
}

// Numbers are equal by value, so 27680 and 27680.0 agree; both runners read and scale an
// entry to the same bits, so doubles must agree exactly.
bool SameNumber(const json& a, const json& b) {
    if (!a.is_number_float() && !b.is_number_float()) return a == b;
    return a.get<double>() == b.get<double>();
}

bool SameValue(const json& a, const json& b) {
    if (a.is_number() && b.is_number()) return SameNumber(a, b);
    if (a.type() != b.type() || a.size() != b.size()) return false;
    if (a.is_object()) {
        return std::all_of(a.items().begin(), a.items().end(), [&](const auto& item) {
            return b.contains(item.key()) && SameValue(item.value(), b.at(item.key()));
        });
    }
    if (a.is_array()) return std::equal(a.begin(), a.end(), b.begin(), SameValue);
    return a == b;
}

}  // namespace

std::optional<std::string> FirstDifference(const json& expected, const json& got) {
    if (!expected.is_array() || !got.is_array()) {
        return "the transcripts are not both lists of events: expected " + Shown(expected) +
               ", got " + Shown(got);
    }
    const std::size_t common = std::min(expected.size(), got.size());
    const auto first_unequal =
        std::mismatch(expected.begin(), expected.begin() + static_cast<std::ptrdiff_t>(common),
                      got.begin(), SameValue)
            .first;
    const auto index = static_cast<std::size_t>(first_unequal - expected.begin());
    if (index == common && expected.size() == got.size()) return std::nullopt;

    const std::string expected_event =
        index < expected.size() ? Shown(expected[index]) : "no further event";
    const std::string got_event =
        index < got.size() ? Shown(got[index]) : "no further event (the run ended there)";
    return "event " + std::to_string(index + 1) + " (of " + std::to_string(expected.size()) +
           " expected): expected " + expected_event + ", got " + got_event;
}

}  // namespace tolvane::runner
