#include "runner/runner_main.h"

#include <exception>
#include <filesystem>
#include <fstream>
#include <iostream>

#include "runner/run_verdict.h"

namespace tolvane::runner {

using sim::ScenarioError;

namespace {

// The run may be long and ask at the terminal: a transcript it could not write at its end is
// refused before it starts. The probe leaves a file that exists as it is, and none behind.
void CheckTranscriptPath(const std::string& path) {
    const std::filesystem::path file_path = std::filesystem::u8path(path);
    std::error_code ignored;
    const bool existed = std::filesystem::exists(file_path, ignored);
    const bool writable = std::ofstream(file_path, std::ios::binary | std::ios::app).is_open();
    if (!existed) std::filesystem::remove(file_path, ignored);
    if (!writable) throw ScenarioError(path + ": the transcript cannot be written there");
}

}  // namespace

Scenario ScenarioToRun(const RunnerOptions& options) {
    Scenario scenario = LoadScenario(options.scenario_path);
    if (options.edition) scenario.edition = *options.edition;
    if (options.locale) scenario.locale = *options.locale;
    if (!options.declarations.empty()) {
        nlohmann::json& declarations = scenario.host["declarations"];
        if (declarations.is_null()) declarations = nlohmann::json::object();
        // Declarations of another form are left for the host's reader to refuse.
        if (declarations.is_object()) {
            for (const auto& [field, value] : options.declarations) declarations[field] = value;
        }
    }
    if (options.check && !scenario.expect) {
        throw ScenarioError(scenario.path + ": has no \"expect\" to check against");
    }
    return scenario;
}

// Through a path, so that Windows opens the file by its UTF-16 name.
void WriteTranscript(const std::string& path, const nlohmann::json& events) {
    std::ofstream file(std::filesystem::u8path(path), std::ios::binary);
    file << events.dump(2, ' ', false) << '\n';
    if (!file) throw ScenarioError(path + ": cannot be written");
}

int RunnerMain(const Runner& runner, const std::vector<std::string>& arguments) {
    RunnerOptions options;
    try {
        options = ParseRunnerOptions(arguments, runner.own_options);
    } catch (const UsageError& error) {
        std::cerr << runner.name << ": " << error.what() << '\n' << runner.usage << '\n';
        return kUnusable;
    }
    if (options.help) {
        std::cout << runner.usage << '\n';
        return kPassed;
    }
    try {
        const Scenario scenario = ScenarioToRun(options);
        if (options.transcript_path) CheckTranscriptPath(*options.transcript_path);
        return runner.run(options, scenario);
    } catch (const ScenarioError& error) {
        std::cerr << runner.name << ": " << error.what() << '\n';
    } catch (const std::exception& error) {
        std::cerr << runner.name << ": " << options.scenario_path << ": " << error.what() << '\n';
    }
    return kUnusable;
}

}  // namespace tolvane::runner
