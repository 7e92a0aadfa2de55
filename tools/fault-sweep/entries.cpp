/*
 * Holds the density answers for two locales and finds the number that an answer stands for.
 */
#include "tools/fault-sweep/entries.h"

namespace tolvane::sweep {

namespace {

// The first kPositiveEntries rows must stay positive, because the positive configurations cycle
// through just those.
const std::vector<Entry> kEnglishUnitedStates = {
    {"0.284", 0.284}, {"7.85", 7.85}, {"1,000", 1000.0},  {"0", 0.0},       {"-0.5", -0.5},
    {"steel", {}},    {"", {}},       {std::nullopt, {}}, {"1e306", 1e306},
};

const std::vector<Entry> kGermanGermany = {
    {"7850", 7850.0}, {"2,7", 2.7}, {"7.850", 7850.0},  {"0", 0.0},       {"-1,5", -1.5},
    {"Stahl", {}},    {"", {}},     {std::nullopt, {}}, {"1e306", 1e306},
};

}  // namespace

const std::vector<Entry>& EntriesOf(const std::string& locale) {
    // Every other locale falls back to the en-US entries.
    return locale == "de-DE" ? kGermanGermany : kEnglishUnitedStates;
}

const Entry* EntryGiven(const std::string& locale, const std::optional<std::string>& answer) {
    for (const Entry& entry : EntriesOf(locale)) {
        // Cancel matches only Cancel: an empty optional never equals an empty text.
        if (entry.text == answer) return &entry;
    }
    return nullptr;
}

}  // namespace tolvane::sweep
