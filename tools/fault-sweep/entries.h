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

// The entries in the locale's number format ("en-US" or "de-DE"): positive numbers first, then
// zero, a negative one, text, empty text, Cancel and a positive number too large to scale.
const std::vector<Entry>& EntriesOf(const std::string& locale);
// The entry given as that answer; nullptr for one the sweep does not know.
const Entry* EntryGiven(const std::string& locale, const std::optional<std::string>& answer);
// The positive numbers come first, this many.
inline constexpr std::size_t kPositiveEntries = 3;

}  // namespace tolvane::sweep
