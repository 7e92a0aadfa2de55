// hostsim: the simulated host on Windows. Serves a scenario's host over real COM to the real
// program, answers its dialogs as a person would and judges the run as tolvane-sim does.
#include <windows.h>

#include <fstream>
#include <iostream>
#include <string>
#include <vector>

#include "platform/win32/wide_text.h"
#include "sim/scenario.h"
#include "sim/simulated_host.h"
#include "sim/transcript_check.h"
#include "tools/hostsim/command_line.h"
#include "tools/hostsim/hosted_run.h"

namespace {

using tolvane::hostsim::CommandLine;
using tolvane::hostsim::RunRecord;
using tolvane::sim::ScenarioError;

enum ExitStatus {
    kPassed = 0,
    kMismatch = 1,
    kUnusable = 2,  // the scenario or the command line cannot be used
    kReferencesHeld = 3,
    kCallViolations = 4,
    kRunFailed = 5,  // Windows refused a step of the run, or the program did not end
};

std::wstring ProgramBeside(const std::string& edition) {
    std::wstring path(MAX_PATH, L'\0');
    const DWORD length = GetModuleFileNameW(nullptr, path.data(), MAX_PATH);
    path.resize(length);
    path.erase(path.find_last_of(L'\\') + 1);
    return path + (edition == "german" ? L"Tolvane_ohne.exe" : L"Tolvane.exe");
}

void WriteTranscript(const std::string& path, const nlohmann::json& events) {
    std::ofstream file(tolvane::win32::Widen(path).c_str(), std::ios::binary);
    file << events.dump(2, ' ', false) << '\n';
    if (!file) throw ScenarioError(path + ": cannot be written");
}

// Every fault is reported; the exit status is that of the gravest.
int Verdict(const tolvane::sim::Scenario& scenario, const tolvane::sim::SimulatedHost& host,
            std::size_t held_references, const RunRecord& record, bool check) {
    const std::string where = "hostsim: " + scenario.path + ": ";
    int status = kPassed;
    if (check) {
        if (const auto difference =
                tolvane::sim::FirstDifference(*scenario.expect, record.transcript.Events())) {
            std::cerr << where << *difference << '\n';
            status = kMismatch;
        }
    }
    if (held_references > 0) {
        std::cerr << where << "the program left " << held_references << " host reference(s) held\n";
        status = kReferencesHeld;
    }
    std::vector<std::string> violations = host.CallViolations();
    violations.insert(violations.end(), record.violations.begin(), record.violations.end());
    for (const std::string& violation : violations) {
        std::cerr << where << "call violation: " << violation << '\n';
        status = kCallViolations;
    }
    return status;
}

int Run(const CommandLine& line) {
    tolvane::sim::Scenario scenario = tolvane::sim::LoadScenario(line.scenario_path);
    if (line.edition) scenario.edition = *line.edition;
    if (line.check && !scenario.expect) {
        throw ScenarioError(scenario.path + ": has no \"expect\" to check against");
    }
    RunRecord record;
    tolvane::sim::SimulatedHost host(scenario.host, scenario.path, record.transcript);

    tolvane::hostsim::RunSettings settings;
    settings.program =
        line.program ? tolvane::win32::Widen(*line.program) : ProgramBeside(scenario.edition);
    settings.timeout_seconds = line.timeout_seconds;
    settings.driver.answers = scenario.answers;
    if (line.picture_directory) {
        settings.driver.picture_directory = tolvane::win32::Widen(*line.picture_directory);
    }
    const auto outcome = tolvane::hostsim::RunHosted(host, record, std::move(settings));
    if (outcome.failure) {
        std::cerr << "hostsim: " << scenario.path << ": " << *outcome.failure << '\n';
        return kRunFailed;
    }
    if (line.transcript_path) WriteTranscript(*line.transcript_path, record.transcript.Events());
    return Verdict(scenario, host, outcome.held_references, record, line.check);
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
    std::vector<std::string> arguments;
    for (int index = 1; index < argc; ++index)
        arguments.push_back(tolvane::win32::Narrow(argv[index]));
    CommandLine line;
    try {
        line = tolvane::hostsim::ParseCommandLine(arguments);
    } catch (const tolvane::hostsim::UsageError& error) {
        std::cerr << "hostsim: " << error.what() << '\n' << tolvane::hostsim::kUsage << '\n';
        return kUnusable;
    }
    if (line.help) {
        std::cout << tolvane::hostsim::kUsage << '\n';
        return kPassed;
    }
    try {
        return Run(line);
    } catch (const ScenarioError& error) {
        std::cerr << "hostsim: " << error.what() << '\n';
    } catch (const std::exception& error) {
        std::cerr << "hostsim: " << line.scenario_path << ": " << error.what() << '\n';
    }
    return kUnusable;
}
