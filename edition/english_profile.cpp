#include "edition/edition_profile.h"

namespace tolvane::edition {

const EditionProfile& EnglishProfile() {
    static const EditionProfile profile{
        /*AppTitle=*/"Tolvane",
        /*HostMissingText=*/"Solid Edge is not current running.  Unable to continue.",
        /*NotAssemblyText=*/"Please open an Assembly document before beginning.",
        /*NoOccurrencesText=*/"Assembly does not have any occurrences.  Unable to continue.",
        /*ErrorCaption=*/"Error",
        /*CompleteText=*/"Tolvane is complete.",
        /*WalkFailedText=*/"The assembly could not be processed completely: ",
        /*DensityPrompt=*/"Please enter a density value for ",
        /*DensityCaption=*/"Physical Properties",
        /*OkLabel=*/"OK",
        /*CancelLabel=*/"Cancel",
        /*BadDensityText=*/"Please enter a positive numeric Density value.",
        /*FailureCaptionSuffix=*/" Error",
        /*InfoCaption=*/"Information",
        /*ComputedNotice=*/"Phsical Properties are already updated for file ",
        /*UserDefinedNotice=*/"User Defined Phsical Properties are already updated for file ",
        /*ComputeFailedText=*/"Physical properties could not be computed for file ",
        /*Scale=*/DensityScale{27.68, 1e3},
        /*AutomationWording=*/
        {
            /*not_running=*/"The application is not running.",
            /*empty_reference=*/"The object reference is empty.",
            /*missing_member=*/"The object has no such member.",
            /*interface_refused=*/"The object does not support the interface asked for.",
            /*out_of_range=*/"The value is out of range.",
            /*type_mismatch=*/"The value has the wrong type.",
            /*not_a_number=*/"The text is not a number.",
            /*unreachable=*/"Solid Edge is no longer reachable.",
            /*host_failed=*/"The host call failed with error %s.",
            /*failure_number=*/"error %s",
            /*argument_type_mismatch=*/"Argument %s has the wrong type.",
            /*argument_missing=*/"Argument %s is missing.",
        },
    };
    return profile;
}

}  // namespace tolvane::edition
