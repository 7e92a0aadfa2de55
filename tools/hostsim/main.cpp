// hostsim: the simulated host on Windows. Serves a scenario's host over real COM to the real
// program, answers its dialogs as a person would and judges the run as tolvane-sim does.
#include <windows.h>

#include <iostream>
#include <optional>
#include <string>
#include <vector>

#include "edition/editions.h"
#include "runner/run_verdict.h"
#include "runner/runner_main.h"
#include "sim/host_declarations.h"
#include "sim/host_model.h"
#include "sim/simulated_host.h"
#include "tools/hostsim/command_line.h"
#include "tools/hostsim/host_process/host_end.h"
#include "tools/hostsim/hosted_run.h"
#include "tools/hostsim/program/user_locale.h"
#include "windows/own_path.h"
#include "windows/wide_text.h"

namespace {

namespace hostsim = tolvane::hostsim;
namespace runner = tolvane::runner;
namespace sim = tolvane::sim;
using tolvane::windows::Widen;

constexpr char kName[] = "hostsim";

std::wstring ProgramBeside(tolvane::edition::Edition edition) {
    std::wstring path = tolvane::windows::OwnPath();
    path.erase(path.find_last_of(L'\\') + 1);
    return path + Widen(tolvane::edition::EntryOf(edition).program) + L".exe";
}

hostsim::RunSettings SettingsFor(const hostsim::HostsimOptions& own,
                                 const runner::Scenario& scenario) {
    hostsim::RunSettings settings;
    settings.program = own.program ? Widen(*own.program) : ProgramBeside(scenario.edition);
    settings.limits.idle_ms = own.idle_limit_seconds * 1000;
    settings.limits.total_ms = own.timeout_seconds * 1000;
    settings.driver.answers = scenario.answers;
    if (own.pictures) settings.driver.picture_directory = Widen(*own.pictures);
    return settings;
}

// The leading space lets pieces be appended one after another, and the quotes keep a path with
// spaces a single argument.
std::wstring Quoted(const std::string& argument) { return L" \"" + Widen(argument) + L"\""; }

// hostsim once more, serving the same host: the scenario with the same declarations.
std::wstring ServerCommand(const runner::RunnerOptions& options, std::uint64_t dies_at_call) {
    std::wstring command =
        L"hostsim.exe" + Quoted(hostsim::kHostProcessOption) + Quoted(std::to_string(dies_at_call));
    if (!options.declarations.empty()) {
        std::string declarations;
        for (const auto& [field, value] : options.declarations) {
            declarations += (declarations.empty() ? "" : ",") + field + "=" + value;
        }
        command += Quoted("--declarations") + Quoted(declarations);
    }
    return command + Quoted(options.scenario_path);
}

int Run(const runner::RunnerOptions& options, const hostsim::HostsimOptions& own,
        const runner::Scenario& scenario) {
    if (own.host_process_dying_at)
        return hostsim::RunAsHostProcess(scenario, *own.host_process_dying_at);
    if (const auto mismatch = hostsim::UserLocaleMismatch(scenario.locale)) {
        std::cerr << kName << ": " << scenario.path << ": " << *mismatch << '\n';
        return runner::kRunFailed;
    }
    hostsim::RunRecord record;
    const auto settings = SettingsFor(own, scenario);
    const hostsim::HostDeath death{own.host_dies_at_call, own.host_dies_at_prompt,
                                   ServerCommand(options, own.host_dies_at_call)};
    const bool host_dies = death.at_call != 0 || death.at_prompt != 0;
    const auto& round_trips_path = own.round_trips;
    const auto& call_record_path = own.call_record;
    if (host_dies && (round_trips_path || call_record_path)) {
        throw runner::UsageError("--round-trips and --call-record are for a host that lives");
    }
    std::optional<hostsim::CallRecord> calls;
    if (call_record_path) calls.emplace(*call_record_path);
    hostsim::HostedOutcome outcome;
    if (host_dies) {
        // A host that dies is served by a process of its own, which gives no raw answers.
        const sim::HostDeclarations declarations(
            sim::ReadHostModel(scenario.host, scenario.path, sim::RawAnswers::Refused)
                .declarations);
        outcome = hostsim::RunWithDyingHost(declarations, record, settings, death);
    } else {
        sim::SimulatedHost host(scenario.host, scenario.path, record.HostTranscript(),
                                sim::RawAnswers::Served);
        outcome = hostsim::RunHosted(host, record, calls ? &*calls : nullptr, settings);
    }
    if (calls) calls->Close();
    if (outcome.failure) {
        std::cerr << kName << ": " << scenario.path << ": " << *outcome.failure << '\n';
        return runner::kRunFailed;
    }
    const nlohmann::json events = record.Events();
    if (options.transcript_path) runner::WriteTranscript(*options.transcript_path, events);
    if (round_trips_path) {
        runner::WriteTranscript(*round_trips_path, outcome.round_trips.Json());
    }
    return runner::Verdict(kName, scenario, events, outcome.held_references,
                           record.ViolationsAfter(outcome.host_violations), options.check,
                           std::cerr);
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
    std::vector<std::string> arguments;
    for (int index = 1; index < argc; ++index) {
        arguments.push_back(tolvane::windows::Narrow(argv[index]));
    }
    hostsim::HostsimOptions own;
    const runner::Runner hostsim_runner{
        kName, hostsim::kUsage, hostsim::OwnOptions(own),
        [&own](const runner::RunnerOptions& options, const runner::Scenario& scenario) {
            return Run(options, own, scenario);
        }};
    return runner::RunnerMain(hostsim_runner, arguments);
}
