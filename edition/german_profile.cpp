/*
 * Supplies the texts of the German edition as one constant object, with both optional behaviours
 * left out. Documents already computed therefore have no notice text, and an entered density has
 * no conversion: 7850 stays 7850.
 */
#include "edition/edition_profile.h"

namespace tolvane::edition {

// The first call builds the profile, and later calls return the same object, so callers may keep
// the reference.
const EditionProfile& GermanProfile() {
    // The umlauts, the superscript and the sharp s stand here as plain characters, so this source
    // must be read and compiled as UTF-8 to keep the encoding EditionProfile promises. The
    // wordings with %s are the same four as in the English profile; a changed text has to keep its
    // %s.
    static const EditionProfile profile{
        .AppTitle = "Tolvane_ohne",
        .HostMissingText = "Bitte Solid Edge starten !",
        .NotAssemblyText = "Bitte ein Assembly Dokument öffnen.",
        .NoOccurrencesText = "Assembly hat keine Einträge !",
        .ErrorCaption = "Error",
        .CompleteText = "Tolvane is complete.",
        .WalkFailedText = "Das Assembly konnte nicht vollständig bearbeitet werden: ",
        .DensityPrompt = "Bitte Dichte in kg/m³ eingeben ",
        .DensityCaption = "Physikalische Eigenschaften",
        .OkLabel = "OK",
        .CancelLabel = "Abbrechen",
        .BadDensityText = "Please enter a positive numeric Density value.",
        .FailureCaptionSuffix = " Error",
        .InfoCaption = "Information",
        .ComputedNotice = std::nullopt,
        .UserDefinedNotice =
            "Benutzer definierte physikalische Eigenschaften wurden aktualisiert: ",
        .ComputeFailedText = "Physikalische Eigenschaften konnten nicht berechnet werden: ",
        .Scale = std::nullopt,
        .AutomationWording =
            {
                .NotRunning = "Die Anwendung läuft nicht.",
                .EmptyReference = "Der Objektverweis ist leer.",
                .MissingMember = "Das Objekt hat kein solches Element.",
                .InterfaceRefused = "Das Objekt unterstützt die verlangte Schnittstelle nicht.",
                .OutOfRange = "Der Wert liegt außerhalb des zulässigen Bereichs.",
                .TypeMismatch = "Der Wert hat den falschen Typ.",
                .NotANumber = "Der Text ist keine Zahl.",
                .Unreachable = "Solid Edge ist nicht mehr erreichbar.",
                .HostFailed = "Der Aufruf an die Anwendung ist mit Fehler %s fehlgeschlagen.",
                .FailureNumber = "Fehler %s",
                .ArgumentTypeMismatch = "Argument %s hat den falschen Typ.",
                .ArgumentMissing = "Argument %s fehlt.",
            },
    };
    return profile;
}

}  // namespace tolvane::edition
