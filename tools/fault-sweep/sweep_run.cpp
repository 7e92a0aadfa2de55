#include "tools/fault-sweep/sweep_run.h"

#include <exception>
#include <optional>
#include <sstream>

#include "runner/scenario.h"
#include "tools/fault-sweep/edition_texts.h"
#include "tools/fault-sweep/invariants.h"
#include "tools/tolvane-sim/call_budget.h"

namespace tolvane::sweep {

Played Play(const SweepRun& run) {
    Played played;
    try {
        std::istringstream file(run.scenario.dump());
        const runner::Scenario scenario = runner::ReadScenario(file, run.name);
        std::istringstream no_typing;
        std::ostream discarded(nullptr);
        std::optional<tools::CallBudget> budget;
        tools::RunHooks hooks;
        hooks.access = [&](automation::RunningObjects& host) -> automation::RunningObjects& {
            return budget.emplace(host, kCallBudget);
        };
        hooks.record_calls = true;
        played.result = tools::RunScenario(scenario, {no_typing, false}, discarded, hooks);
        const std::string edition = edition::EntryOf(scenario.edition).name;
        const EditionTexts* const texts = TextsNamed(edition);
        if (texts == nullptr) {
            played.broken.push_back("the sweep has no texts of the edition " + edition);
        } else {
            played.broken = BrokenPromises(played.result, *texts, scenario.locale);
        }
    } catch (const tools::CallBudget::Spent&) {
        played.broken.push_back("the run did not end within " + std::to_string(kCallBudget) +
                                " host calls");
    } catch (const sim::ScenarioError& error) {
        played.broken.push_back(std::string("the scenario cannot be used: ") + error.what());
    } catch (const std::exception& error) {
        played.broken.push_back(std::string("the run ended in an exception: ") + error.what());
    }
    return played;
}

}  // namespace tolvane::sweep
