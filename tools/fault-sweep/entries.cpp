#include "tools/fault-sweep/entries.h"

#include <stdexcept>

namespace tolvane::sweep {

namespace {

struct LocaleEntries {
    const char* locale;
    std::vector<Entry> entries;
};

// Each locale of the runners' table, with entries in its own symbols, read here by hand:
// a grouped entry in each, and where the locale groups by a no-break space (U+00A0, bytes C2
// A0) or by U+2019, the entry typed as a keyboard types it (a space, an apostrophe).
const std::vector<LocaleEntries> kLocales = {
    {"en-US",
     {{"0.284", 0.284},
      {"7.85", 7.85},
      {"1,000", 1000.0},
      {"0", 0.0},
      {"-0.5", -0.5},
      {"steel", {}},
      {"", {}},
      {std::nullopt, {}},
      {"1e306", 1e306}}},
    {"de-DE",
     {{"7850", 7850.0},
      {"2,7", 2.7},
      {"7.850", 7850.0},
      {"0", 0.0},
      {"-1,5", -1.5},
      {"Stahl", {}},
      {"", {}},
      {std::nullopt, {}},
      {"1e306", 1e306}}},
    {"en-GB",
     {{"0.284", 0.284},
      {"7.85", 7.85},
      {"1,000.5", 1000.5},
      {"0", 0.0},
      {"-0.5", -0.5},
      {"0,284", {}},
      {"", {}},
      {std::nullopt, {}},
      {"1e306", 1e306}}},
    {"fr-FR",
     {{"7850", 7850.0},
      {"2,7", 2.7},
      {"7\xC2\xA0"
       "850,5",
       7850.5},
      {"0", 0.0},
      {"-1,5", -1.5},
      {"7.850", {}},
      {"", {}},
      {std::nullopt, {}},
      {"1e306", 1e306}}},
    {"de-CH",
     {{"7850", 7850.0},
      {"2.7", 2.7},
      {"7'850", 7850.0},
      {"0", 0.0},
      {"-1.5", -1.5},
      {"7,850", {}},
      {"", {}},
      {std::nullopt, {}},
      {"1e306", 1e306}}},
    {"sv-SE",
     {{"7850", 7850.0},
      {"2,7", 2.7},
      {"7 850,5", 7850.5},
      {"0", 0.0},
      {"-1,5", -1.5},
      {"7.850", {}},
      {"", {}},
      {std::nullopt, {}},
      {"1e306", 1e306}}},
};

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
