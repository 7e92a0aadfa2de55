// What the sweep answers at the density prompts, with the number each answer stands for,
// written out here so that the sweep judges what the program read by its own account.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace tolvane::sweep {

struct Entry {
    std::optional<std::string> text;  // nothing: Cancel
    std::optional<double> value;      // nothing: no number
};

// The entries in a locale's number format, for each locale of the runners' table: positive
// numbers first, then zero, a negative one, text that is no number there, empty text, Cancel
// and a positive number too large to scale. nullptr for a locale the sweep has none for, which
// it reports rather than judge by another locale's.
const std::vector<Entry>* EntriesIn(const std::string& locale);
// The same for a locale of the sweep's own editions, which it always has; throws
// std::out_of_range for any other.
const std::vector<Entry>& EntriesOf(const std::string& locale);
// The entry given as that answer; nullptr for one the sweep does not know.
const Entry* EntryGiven(const std::vector<Entry>& entries,
                        const std::optional<std::string>& answer);
// The positive numbers come first, this many.
inline constexpr std::size_t kPositiveEntries = 3;

}  // namespace tolvane::sweep
