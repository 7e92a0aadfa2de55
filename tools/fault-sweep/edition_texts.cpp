/*
 * Holds the expected texts of the two editions as constants, each built on first use and shared by
 * reference from then on. The values are given by position, so their order must follow the fields
 * of EditionTexts.
 */
#include "tools/fault-sweep/edition_texts.h"

namespace tolvane::sweep {

const EditionTexts& English() {
    static const EditionTexts texts{
        "english",
        "en-US",
        "Tolvane",
        "Tolvane is complete.",
        "Please enter a positive numeric Density value.",
        "Physical properties could not be computed for file ",
        "Phsical Properties are already updated for file ",
        "User Defined Phsical Properties are already updated for file ",
        "Information",
        true,
    };
    return texts;
}

const EditionTexts& German() {
    // This edition has no notice for computed documents, hence the nullopt, and sends densities
    // unscaled.
    static const EditionTexts texts{
        "german",
        "de-DE",
        "Tolvane_ohne",
        "Tolvane is complete.",
        "Please enter a positive numeric Density value.",
        "Physikalische Eigenschaften konnten nicht berechnet werden: ",
        std::nullopt,
        "Benutzer definierte physikalische Eigenschaften wurden aktualisiert: ",
        "Information",
        false,
    };
    return texts;
}

const EditionTexts& TextsOf(const std::string& edition) {
    // Any name other than "german" gets the English texts.
    return edition == "german" ? German() : English();
}

}  // namespace tolvane::sweep
