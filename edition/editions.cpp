/*
 * Keeps one table of the editions and answers lookups by scanning it in order. Each row holds a
 * pointer to its profile function, so a profile is built only when a caller calls through the row.
 */
#include "edition/editions.h"

#include <algorithm>

#include "edition/edition_profile.h"

namespace tolvane::edition {

const std::vector<EditionEntry>& AllEditions() {
    static const std::vector<EditionEntry> editions = {
        {Edition::English, "english", "Tolvane", &EnglishProfile},
        {Edition::German, "german", "Tolvane_ohne", &GermanProfile},
    };
    return editions;
}

const EditionEntry& EntryOf(Edition edition) {
    const auto& editions = AllEditions();
    // The search result is dereferenced unchecked, so every Edition value must have a row in the
    // table.
    return *std::find_if(editions.begin(), editions.end(),
                         [&](const EditionEntry& entry) { return entry.edition == edition; });
}

std::optional<Edition> FindEdition(std::string_view name) {
    for (const EditionEntry& entry : AllEditions()) {
        // The match is exact: "german" is found, "German" is not.
        if (name == entry.name) return entry.edition;
    }
    return std::nullopt;
}

std::vector<std::string> EditionNames() {
    std::vector<std::string> names;
    for (const EditionEntry& entry : AllEditions()) names.emplace_back(entry.name);
    return names;
}

}  // namespace tolvane::edition
