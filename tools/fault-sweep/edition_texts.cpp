/*
 * Holds the expected texts of the two editions as constants that live until the program ends, so
 * callers may keep their addresses. TextsOf picks one by enum value; TextsNamed goes the other
 * way, comparing a scenario's edition string with the name in each listed edition's texts.
 */
#include "tools/fault-sweep/edition_texts.h"

#include <cstdlib>

namespace tolvane::sweep {

namespace {
// What TextsNamed searches: an enum value left out here could have texts and still not be found by
// name.
constexpr SweepEdition kSweepEditions[] = {SweepEdition::English, SweepEdition::German};
}  // namespace

const EditionTexts& TextsOf(SweepEdition edition) {
    static const EditionTexts english{
        .edition = "english",
        .locale = "en-US",
        .app_title = "Tolvane",
        .completion = "Tolvane is complete.",
        .bad_density = "Please enter a positive numeric Density value.",
        .compute_failed = "Physical properties could not be computed for file ",
        .computed = "Phsical Properties are already updated for file ",
        .user_defined = "User Defined Phsical Properties are already updated for file ",
        .information_caption = "Information",
        .scales = true,
    };
    // Unscaled: Sent passes 7850 on as 7850, where the English texts turn 0.284 into 0.284 * 27.68
    // * 1000 = 7861.12.
    static const EditionTexts german{
        .edition = "german",
        .locale = "de-DE",
        .app_title = "Tolvane_ohne",
        .completion = "Tolvane is complete.",
        .bad_density = "Please enter a positive numeric Density value.",
        .compute_failed = "Physikalische Eigenschaften konnten nicht berechnet werden: ",
        .computed = std::nullopt,
        .user_defined = "Benutzer definierte physikalische Eigenschaften wurden aktualisiert: ",
        .information_caption = "Information",
        .scales = false,
    };
    switch (edition) {
        case SweepEdition::English:
            return english;
        case SweepEdition::German:
            return german;
    }
    std::abort();  // unreachable: every value of the enum has its case above
}

// The match is exact and case-sensitive; check for nullptr before using the result.
const EditionTexts* TextsNamed(const std::string& edition) {
    for (const SweepEdition known : kSweepEditions) {
        if (TextsOf(known).edition == edition) return &TextsOf(known);
    }
    return nullptr;
}

}  // namespace tolvane::sweep
