// What each edition shows and sends, as the sweep expects it, written out here and never taken
// from the editions' profiles.
#pragma once

#include <optional>
#include <string>

namespace tolvane::sweep {

// The editions the sweep knows, its own list apart from the program's table of editions.
enum class SweepEdition { English, German };

struct EditionTexts {
    std::string edition;  // as the scenario files name it: "english" or "german"
    std::string locale;   // the locale its users have
    std::string app_title;
    std::string completion;
    std::string bad_density;
    std::string compute_failed;           // followed by the document's name
    std::optional<std::string> computed;  // none: computed documents pass without a word
    std::string user_defined;             // followed by the document's name
    std::string information_caption;
    bool scales = false;  // lb/in³ to kg/m³

    // The density the host must receive for an entry.
    double Sent(double entry) const { return scales ? entry * 27.68 * 1000 : entry; }
};

const EditionTexts& TextsOf(SweepEdition edition);
// The texts of the edition a scenario names; none for an edition the sweep does not know.
const EditionTexts* TextsNamed(const std::string& edition);

}  // namespace tolvane::sweep
