// Everything in which the two editions differ: their texts and their two behaviours.
// Each program is built with exactly one profile; nothing at run time chooses another.
#pragma once

#include <optional>
#include <string>

#include "host/automation/wording.h"

namespace tolvane::edition {

// The conversion of an entered density before it goes to the host, as two multiplications in
// this order: the unit factor, then the power of ten.
struct DensityScale {
    double Factor;
    double PowerOfTen;
    double Apply(double density) const { return density * Factor * PowerOfTen; }
};

// All texts are UTF-8 and used exactly as they stand: spelling included ("Phsical", "is not
// current running"), and trailing and double blanks. The scenarios' expectations pin them, so
// a text "corrected" here fails them.
struct EditionProfile {
    std::string AppTitle;
    std::string HostMissingText;
    std::string NotAssemblyText;
    std::string NoOccurrencesText;
    std::string ErrorCaption;
    std::string CompleteText;
    std::string WalkFailedText;
    std::string DensityPrompt;
    std::string DensityCaption;
    std::string OkLabel;  // the density prompt's buttons
    std::string CancelLabel;
    std::string BadDensityText;
    std::string FailureCaptionSuffix;
    std::string InfoCaption;
    std::optional<std::string> ComputedNotice;  // none: such documents pass without a word
    std::string UserDefinedNotice;
    std::string ComputeFailedText;
    std::optional<DensityScale> Scale;  // none: the entry goes to the host unchanged
    automation::Wording AutomationWording;
};

// The profile of the English edition, Tolvane: pounds per cubic inch, converted.
const EditionProfile& EnglishProfile();
// The profile of the German edition, Tolvane_ohne: kilograms per cubic metre as entered.
const EditionProfile& GermanProfile();

}  // namespace tolvane::edition
