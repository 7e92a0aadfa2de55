/*
 * Supplies the texts and the density conversion of the English edition as one constant object.
 * Code that holds an EditionProfile reads its two behaviours from the optional members: here both
 * are set, so a notice exists for documents already computed, and an entered density is scaled
 * before it goes to the host.
 */
#include "edition/edition_profile.h"

namespace tolvane::edition {

// Built on the first call and shared by all later ones, so the reference stays valid until the
// program ends.
const EditionProfile& EnglishProfile() {
    // Designated initializers must follow the order in which EditionProfile declares its members.
    // Scale turns an entry of 0.284 into 0.284 * 27.68 * 1000, about 7861.12. Texts that end in a
    // blank or a colon and blank leave room for what is joined to them.
    static const EditionProfile profile{
        .AppTitle = "Tolvane",
        .HostMissingText = "Solid Edge is not current running.  Unable to continue.",
        .NotAssemblyText = "Please open an Assembly document before beginning.",
        .NoOccurrencesText = "Assembly does not have any occurrences.  Unable to continue.",
        .ErrorCaption = "Error",
        .CompleteText = "Tolvane is complete.",
        .WalkFailedText = "The assembly could not be processed completely: ",
        .DensityPrompt = "Please enter a density value for ",
        .DensityCaption = "Physical Properties",
        .OkLabel = "OK",
        .CancelLabel = "Cancel",
        .BadDensityText = "Please enter a positive numeric Density value.",
        .FailureCaptionSuffix = " Error",
        .InfoCaption = "Information",
        .ComputedNotice = "Phsical Properties are already updated for file ",
        .UserDefinedNotice = "User Defined Phsical Properties are already updated for file ",
        .ComputeFailedText = "Physical properties could not be computed for file ",
        .Scale = DensityScale{.Factor = 27.68, .PowerOfTen = 1e3},
        .AutomationWording =
            {
                .NotRunning = "The application is not running.",
                .EmptyReference = "The object reference is empty.",
                .MissingMember = "The object has no such member.",
                .InterfaceRefused = "The object does not support the interface asked for.",
                .OutOfRange = "The value is out of range.",
                .TypeMismatch = "The value has the wrong type.",
                .NotANumber = "The text is not a number.",
                .Unreachable = "Solid Edge is no longer reachable.",
                .HostFailed = "The host call failed with error %s.",
                .FailureNumber = "error %s",
                .ArgumentTypeMismatch = "Argument %s has the wrong type.",
                .ArgumentMissing = "Argument %s is missing.",
            },
    };
    return profile;
}

}  // namespace tolvane::edition
