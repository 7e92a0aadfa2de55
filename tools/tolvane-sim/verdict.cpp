/*
 * Turns a finished run into an exit status and prints a line for each finding. The checks all run,
 * and a later one replaces the status of an earlier one: a run with a mismatch, a held reference
 * and a call violation reports all three but returns kCallViolations.
 */
#include "tools/tolvane-sim/verdict.h"

#include "sim/transcript_check.h"

namespace tolvane::tools {

ExitStatus Verdict(const sim::Scenario& scenario, const RunResult& result, bool check,
                   std::ostream& diagnostics) {
    const std::string where = "tolvane-sim: " + scenario.path + ": ";
    ExitStatus status = kPassed;
    if (check && scenario.expect) {
        if (const auto difference = sim::FirstDifference(*scenario.expect, result.events)) {
            diagnostics << where << *difference << '\n';
            status = kMismatch;
        }
    }
    if (result.held_references > 0) {
        diagnostics << where << "the program left " << result.held_references
                    << " host reference(s) held\n";
        status = kReferencesHeld;
    }
    for (const std::string& violation : result.call_violations) {
        diagnostics << where << "call violation: " << violation << '\n';
        status = kCallViolations;
    }
    return status;
}

}  // namespace tolvane::tools
