#include "tools/fault-sweep/entries.h"

#include <stdexcept>

namespace tolvane::sweep {

namespace {

struct LocaleEntries {
    const char* locale;
    std::vector<Entry> entries;
};

// What every locale's entries end in: empty text, Cancel, and a number without separators that
// is too large to scale.
const std::vector<Entry> kEveryLocale = {{"", {}}, {std::nullopt, {}}, {"1e306", 1e306}};

std::vector<LocaleEntries> WithTheCommonEntries(std::vector<LocaleEntries> locales) {
    for (LocaleEntries& locale : locales) {
        locale.entries.insert(locale.entries.end(), kEveryLocale.begin(), kEveryLocale.end());
    }
    return locales;
}

// Each locale of the runners' table, with entries in its own symbols, read here by hand: three
// positive numbers (one grouped), zero, a negative number and a text that is no number there.
// Where the locale groups by a no-break space (U+00A0, bytes C2 A0) or by U+2019, an entry is
// typed as a keyboard types it too (a space, an apostrophe).
const std::vector<LocaleEntries> kLocales = WithTheCommonEntries({
    {"en-US",
     {{"0.284", 0.284},
      {"7.85", 7.85},
      {"1,000", 1000.0},
      {"0", 0.0},
      {"-0.5", -0.5},
      {"steel", {}}}},
    {"de-DE",
     {{"7850", 7850.0},
      {"2,7", 2.7},
      {"7.850", 7850.0},
      {"0", 0.0},
      {"-1,5", -1.5},
      {"Stahl", {}}}},
    {"en-GB",
     {{"0.284", 0.284},
      {"7.85", 7.85},
      {"1,000.5", 1000.5},
      {"0", 0.0},
      {"-0.5", -0.5},
      {"0,284", {}}}},
    {"fr-FR",
     {{"7850", 7850.0},
      {"2,7", 2.7},
      {"7\xC2\xA0"
       "850,5",
       7850.5},
      {"0", 0.0},
      {"-1,5", -1.5},
      {"7.850", {}}}},
    {"de-CH",
     {{"7850", 7850.0},
      {"2.7", 2.7},
      {"7'850", 7850.0},
      {"0", 0.0},
      {"-1.5", -1.5},
      {"7,850", {}}}},
    {"sv-SE",
     {{"7850", 7850.0},
      {"2,7", 2.7},
      {"7 850,5", 7850.5},
      {"0", 0.0},
      {"-1,5", -1.5},
      {"7.850", {}}}},
});

}  // namespace

const std::vector<Entry>* EntriesIn(const std::string& locale) {
    for (const LocaleEntries& known : kLocales) {
        if (locale == known.locale) return &known.entries;
    }
    return nullptr;
}

const std::vector<Entry>& EntriesOf(const std::string& locale) {
    if (const std::vector<Entry>* entries = EntriesIn(locale)) return *entries;
    throw std::out_of_range("the sweep has no entries in the locale " + locale);
}

const Entry* EntryGiven(const std::vector<Entry>& entries,
                        const std::optional<std::string>& answer) {
    for (const Entry& entry : entries) {
        if (entry.text == answer) return &entry;
    }
    return nullptr;
}

}  // namespace tolvane::sweep
