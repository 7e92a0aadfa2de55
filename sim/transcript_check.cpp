/*
 * Finds the first place where two event lists part and words it as a message, or returns nothing
 * when they are equal.
 */
#include "sim/transcript_check.h"

#include <algorithm>

namespace tolvane::sim {

using nlohmann::json;

namespace {

std::string Shown(const json& event) { return event.dump(-1, ' ', false); }

}  // namespace

std::optional<std::string> FirstDifference(const json& expected, const json& got) {
    if (!expected.is_array() || !got.is_array()) {
        return "the transcripts are not both lists of events: expected " + Shown(expected) +
               ", got " + Shown(got);
    }
    // Only the shared length is compared, because mismatch is given no end for the second list and
    // would read past a shorter one.
    const std::size_t common = std::min(expected.size(), got.size());
    // json's equality compares an integer and a floating-point number by value.
    const auto first_unequal =
        std::mismatch(expected.begin(), expected.begin() + common, got.begin()).first;
    const auto index = static_cast<std::size_t>(first_unequal - expected.begin());
    // Reaching the end of the shared part isn't enough: with 3 events expected and 2 equal ones
    // got, index is 2 and the message reports event 3 as missing.
    if (index == common && expected.size() == got.size()) return std::nullopt;

    const std::string expected_event =
        index < expected.size() ? Shown(expected[index]) : "no further event";
    const std::string got_event =
        index < got.size() ? Shown(got[index]) : "no further event (the run ended there)";
    return "event " + std::to_string(index + 1) + " (of " + std::to_string(expected.size()) +
           " expected): expected " + expected_event + ", got " + got_event;
}

}  // namespace tolvane::sim
