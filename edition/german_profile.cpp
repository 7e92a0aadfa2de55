#include "edition/edition_profile.h"

namespace tolvane::edition {

const EditionProfile& GermanProfile() {
    static const EditionProfile profile{
        /*AppTitle=*/"Tolvane_ohne",
        /*HostMissingText=*/"Bitte Solid Edge starten !",
        /*NotAssemblyText=*/"Bitte ein Assembly Dokument öffnen.",
        /*NoOccurrencesText=*/"Assembly hat keine Einträge !",
        /*ErrorCaption=*/"Error",
        /*CompleteText=*/"Tolvane is complete.",
        /*WalkFailedText=*/"Das Assembly konnte nicht vollständig bearbeitet werden: ",
        /*DensityPrompt=*/"Bitte Dichte in kg/m³ eingeben ",
        /*DensityCaption=*/"Physikalische Eigenschaften",
        /*OkLabel=*/"OK",
        /*CancelLabel=*/"Abbrechen",
        /*BadDensityText=*/"Please enter a positive numeric Density value.",
        /*FailureCaptionSuffix=*/" Error",
        /*InfoCaption=*/"Information",
        /*ComputedNotice=*/std::nullopt,
        /*UserDefinedNotice=*/
        "Benutzer definierte physikalische Eigenschaften wurden aktualisiert: ",
        /*ComputeFailedText=*/"Physikalische Eigenschaften konnten nicht berechnet werden: ",
        /*Scale=*/std::nullopt,
        /*AutomationWording=*/
        {
            /*not_running=*/"Die Anwendung läuft nicht.",
            /*empty_reference=*/"Der Objektverweis ist leer.",
            /*missing_member=*/"Das Objekt hat kein solches Element.",
            /*interface_refused=*/"Das Objekt unterstützt die verlangte Schnittstelle nicht.",
            /*out_of_range=*/"Der Wert liegt außerhalb des zulässigen Bereichs.",
            /*type_mismatch=*/"Der Wert hat den falschen Typ.",
            /*not_a_number=*/"Der Text ist keine Zahl.",
            /*unreachable=*/"Solid Edge ist nicht mehr erreichbar.",
            /*host_failed=*/"Der Aufruf an die Anwendung ist mit Fehler %s fehlgeschlagen.",
            /*failure_number=*/"Fehler %s",
            /*argument_type_mismatch=*/"Argument %s hat den falschen Typ.",
            /*argument_missing=*/"Argument %s fehlt.",
        },
    };
    return profile;
}

}  // namespace tolvane::edition
