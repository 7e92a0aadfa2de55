/*
 * Builds the simulated host, the console and the link from a scenario, runs Main once and collects
 * what the run left behind. Program calls go through the link to the host, while notices and
 * prompts go through the transcribing platform to the console; host and platform share one
 * transcript. The locals are destroyed in reverse order, so each outlives those built on it.
 */
#include "tools/tolvane-sim/scenario_run.h"

#include <memory>

#include "edition/edition_profile.h"
#include "edition/editions.h"
#include "host/host_link.h"
#include "platform/console/answer_source.h"
#include "platform/console/console_platform.h"
#include "runner/locales.h"
#include "sim/simulated_host.h"
#include "sim/transcript.h"
#include "tools/tolvane-sim/transcribing_platform.h"
#include "updater/module1.h"

namespace tolvane::tools {

namespace {

std::unique_ptr<platform::AnswerSource> AnswersFor(const runner::Scenario& scenario,
                                                   const Terminal& terminal) {
    // Any scripted answer at all rules the terminal out; input is not read once the script runs
    // out by a switch made here.
    if (scenario.answers.empty()) {
        return std::make_unique<platform::TerminalAnswers>(terminal.input, terminal.interactive,
                                                           terminal.note);
    }
    return std::make_unique<platform::ScriptedAnswers>(scenario.answers);
}

}  // namespace

RunResult RunScenario(const runner::Scenario& scenario, const Terminal& terminal,
                      std::ostream& output, const RunHooks& hooks) {
    const edition::EditionProfile& profile = edition::EntryOf(scenario.edition).profile();
    sim::Transcript transcript;
    sim::SimulatedHost host(scenario.host, scenario.path, transcript);
    // Switched on before the link exists, so that recording covers the run from its first call.
    if (hooks.record_calls) host.RecordCalls();
    const auto answers = AnswersFor(scenario, terminal);
    platform::ConsolePlatform console(runner::FormatOf(scenario.locale), *answers, output);
    runner::PlatformFaultPlan platform_faults(scenario.platform_faults);
    TranscribingPlatform transcribing(console, transcript, platform_faults);
    // An empty `access` function must not be called, hence the test. What it returns is a
    // reference, so the caller's object has to live until the run is over.
    host::HostLink link(hooks.access ? hooks.access(host.RunningObjects()) : host.RunningObjects(),
                        profile.AutomationWording);

    // The Module1 is a temporary, destroyed at the end of this statement and so before the held
    // references are counted below.
    updater::Module1(link, transcribing, profile).Main();

    return {transcript.Events(), host.HeldReferences(), host.CallViolations(), host.Computations(),
            host.Calls()};
}

}  // namespace tolvane::tools
