/*
 * Prints the faults of a finished run and folds them into one exit status. The three checks run
 * from the mildest fault to the gravest; each overwrites the status but leaves earlier lines
 * printed.
 */
#include "runner/run_verdict.h"

#include "runner/transcript_check.h"

namespace tolvane::runner {

ExitStatus Verdict(const std::string& runner_name, const Scenario& scenario,
                   const nlohmann::json& events, std::size_t held_references,
                   const std::vector<std::string>& violations, bool check,
                   std::ostream& diagnostics) {
    const std::string where = runner_name + ": " + scenario.path + ": ";
    ExitStatus status = kPassed;
    if (check && scenario.expect) {
        if (const auto difference = FirstDifference(*scenario.expect, events)) {
            diagnostics << where << *difference << '\n';
            status = kMismatch;
        }
    }
    if (held_references > 0) {
        diagnostics << where << "the program left " << held_references
                    << " host reference(s) held\n";
        // Replaces a kMismatch set above: a run that differs and also holds 2 references prints
        // two lines and returns 3.
        status = kReferencesHeld;
    }
    for (const std::string& violation : violations) {
        diagnostics << where << "call violation: " << violation << '\n';
        status = kCallViolations;
    }
    return status;
}

}  // namespace tolvane::runner
