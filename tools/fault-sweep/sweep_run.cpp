/*
 * Takes a run's scenario through the same text reader a file would go through, plays it against a
 * host wrapped in a call budget, and checks the result against its edition's texts and its
 * locale's entries. Standard exceptions and a spent budget become entries in the list of broken
 * promises, which stays empty only when the run ended and the check found nothing.
 */
#include "tools/fault-sweep/sweep_run.h"

#include <exception>
#include <optional>
#include <sstream>

#include "runner/scenario.h"
#include "tools/fault-sweep/call_bound.h"
#include "tools/fault-sweep/edition_texts.h"
#include "tools/fault-sweep/entries.h"
#include "tools/fault-sweep/invariants.h"
#include "tools/tolvane-sim/call_budget.h"

namespace tolvane::sweep {

Played Play(const SweepRun& run) {
    Played played;
    // Set inside the try block but declared out here, because the handler for a spent budget
    // reports it.
    std::size_t bound = 0;
    try {
        std::istringstream file(run.scenario.dump());
        const runner::Scenario scenario = runner::ReadScenario(file, run.name);
        std::istringstream no_typing;
        // A stream without a buffer is in a failed state from the start, so whatever is written to
        // it goes nowhere.
        std::ostream discarded(nullptr);
        std::optional<tools::CallBudget> budget;
        tools::RunHooks hooks;
        bound = CallBound(scenario.host);
        // The wrapper is built in the optional outside the lambda, so the reference returned stays
        // valid while the scenario runs.
        hooks.access = [&](automation::RunningObjects& host) -> automation::RunningObjects& {
            return budget.emplace(host, bound);
        };
        hooks.record_calls = true;
        played.result = tools::RunScenario(scenario, {no_typing, false}, discarded, hooks);
        const std::string edition = edition::EntryOf(scenario.edition).name;
        const EditionTexts* const texts = TextsNamed(edition);
        const std::vector<Entry>* const entries = EntriesIn(scenario.locale);
        if (texts == nullptr) {
            played.broken.push_back("the sweep has no texts of the edition " + edition);
        } else if (entries == nullptr) {
            played.broken.push_back("the sweep has no entries in the locale " + scenario.locale);
        } else {
            played.broken = BrokenPromises(played.result, *texts, *entries);
        }
    } catch (const tools::CallBudget::Spent&) {
        played.broken.push_back("the run did not end within " + std::to_string(bound) +
                                " host calls");
    } catch (const sim::ScenarioError& error) {
        played.broken.push_back(std::string("the scenario cannot be used: ") + error.what());
    } catch (const std::exception& error) {
        played.broken.push_back(std::string("the run ended in an exception: ") + error.what());
    }
    return played;
}

}  // namespace tolvane::sweep
