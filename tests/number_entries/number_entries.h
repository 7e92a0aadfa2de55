// The entries that every way of reading numbers is tried with, one table per number format,
// with what each entry must give. Shared by the core's unit tests and the Windows platform
// tests, so that both platforms meet the same table.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "host/automation/failure.h"
#include "host/automation/failure_numbers.h"
#include "host/automation/number_text.h"
#include "host/automation/wording.h"

namespace tolvane::entries {

struct NumberEntry {
    std::string text;             // UTF-8
    std::optional<double> value;  // nothing: reading fails with `failure`
    std::int32_t failure = 0;     // failure_numbers::kTypeMismatch or kOverflow
    bool linux_only = false;      // no one can type it into an entry field: NUL, no UTF-8
};

struct LocaleEntries {
    std::string locale;  // the locale's name as Windows gives it, "en-US", or one it has not
    automation::NumberFormat format;
    std::vector<NumberEntry> entries;
};

// en-US and de-DE; fr-FR-ICU (fr-FR as ICU gives it, no Windows locale) and sv-SE, whose groups
// are separated by no-break spaces (U+202F and U+00A0); de-CH, grouped by U+2019.
const std::vector<LocaleEntries>& AllLocaleEntries();
// The table of the locale with that name; nullptr when there is none.
const LocaleEntries* EntriesFor(const std::string& locale);

// Whether the Windows platform tests type the entry into the density prompt: a user can enter
// it there, and it fits the entry field. The longer entries are read by the core's tests alone.
bool TypedIntoThePrompt(const NumberEntry& entry);

// An entry as test messages show it: a short one whole, a long one by its start and length.
std::string Shown(const std::string& text);

// Whether a reading gave what the entry must give: the same bits (the sign of a zero too), or
// the same failure number with the description the wording has for it.
::testing::AssertionResult ReadAsExpected(const automation::Outcome<double>& read,
                                          const NumberEntry& entry,
                                          const automation::Wording& wording);

}  // namespace tolvane::entries
