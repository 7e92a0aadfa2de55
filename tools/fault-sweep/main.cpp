// fault-sweep: the program over the reference assembly on the simulated host, once for every
// call of every host-link operation and of the platform with that call going wrong in every way
// it can, then under seeded random schedules of several faults; each run judged by the
// promises of docs/reliability.md. With scenario files named, it judges those instead. The
// counts end the output, and --summary writes them as JSON for scripts/reliability-report.
#include <cstdint>
#include <fstream>
#include <functional>
#include <iostream>
#include <stdexcept>
#include <string>
#include <vector>

#include "runner/runner_options.h"
#include "runner/scenario.h"
#include "tools/fault-sweep/configs.h"
#include "tools/fault-sweep/player.h"
#include "tools/fault-sweep/report.h"
#include "tools/fault-sweep/schedules.h"
#include "tools/fault-sweep/single_faults.h"
#include "tools/fault-sweep/sweep_options.h"
#include "tools/fault-sweep/sweep_run.h"

namespace {

namespace sweep = tolvane::sweep;

// A scenario file as a run of the sweep, judged as the sweep judges its own runs.
sweep::SweepRun FromFile(const std::string& path) {
    const tolvane::runner::Scenario scenario = tolvane::runner::LoadScenario(path);  // or refused
    std::ifstream file(path, std::ios::binary);
    const std::size_t faults = scenario.platform_faults.size() +
                               scenario.host.value("faults", nlohmann::json::array()).size();
    return {path, nlohmann::json::parse(file), faults, path};
}

// The runs without a fault, judged like any other, and the call sites they reached; `each` is
// given every one of them.
using CleanRunUse =
    std::function<void(const sweep::Config& config, const tolvane::tools::RunResult& clean)>;

sweep::CallPool CleanRuns(sweep::Report& report, const CleanRunUse& each) {
    sweep::CallPool pool;
    for (const sweep::Config& config : sweep::Configs()) {
        const std::string name = config.Name() + ": no fault";
        const sweep::SweepRun clean{
            name, config.Scenario(nlohmann::json::array(), nlohmann::json::array(), name), 0};
        const sweep::Played played = sweep::Play(clean);
        report.Judge(clean, played);
        pool.Add(played.result);
        each(config, played.result);
    }
    return pool;
}

void JudgeFiles(sweep::Report& report, const sweep::SweepOptions& options) {
    sweep::Player player(report, options.threads);
    for (const std::string& path : options.scenarios) player.Add(FromFile(path));
}

void JudgeSchedule(sweep::Report& report, std::uint64_t seed) {
    const sweep::CallPool pool = CleanRuns(report, [](const auto&, const auto&) {});
    const sweep::SweepRun run = sweep::Schedule(seed, pool);
    std::cout << run.name << '\n';
    report.Judge(run, sweep::Play(run), seed);
}

// Adds the counts of each part of the sweep to `summary`.
void FullSweep(sweep::Report& report, const sweep::SweepOptions& options, nlohmann::json& summary) {
    sweep::Player player(report, options.threads);
    const sweep::CallPool pool =
        CleanRuns(report, [&](const sweep::Config& config, const tolvane::tools::RunResult& clean) {
            sweep::ForEachSingleFault(config, clean,
                                      [&](const sweep::SweepRun& run) { player.Add(run); });
        });
    player.Flush();
    const std::size_t single_runs = report.Runs();
    const std::size_t single_faults = report.Faults();
    for (std::uint64_t i = 0; i < options.schedules; ++i) {
        const std::uint64_t seed = options.first_seed + i;
        player.Add(sweep::Schedule(seed, pool), seed);
    }
    player.Flush();
    const std::size_t clean_runs = sweep::Configs().size();
    summary["clean_runs"] = clean_runs;
    summary["single_fault_runs"] = single_runs - clean_runs;
    summary["schedule_runs"] = report.Runs() - single_runs;
    summary["schedule_faults"] = report.Faults() - single_faults;
    std::cout << "clean runs: " << clean_runs << '\n'
              << "single faults: " << single_runs - clean_runs << " runs\n"
              << "schedules: " << report.Runs() - single_runs << " runs (seeds "
              << options.first_seed << " to " << options.first_seed + options.schedules - 1 << "), "
              << report.Faults() - single_faults << " faults\n";
}

void WriteSummary(const std::string& path, const nlohmann::json& summary) {
    std::ofstream file(path, std::ios::binary);
    file << summary.dump(2) << '\n';
    if (!file) throw std::runtime_error(path + ": cannot be written");
}

int Sweep(const sweep::SweepOptions& options) {
    sweep::Report report(std::cout, options.findings);
    nlohmann::json summary = nlohmann::json::object();
    if (!options.scenarios.empty()) {
        JudgeFiles(report, options);
    } else if (options.seed) {
        JudgeSchedule(report, *options.seed);
    } else {
        FullSweep(report, options, summary);
    }
    std::cout << report.Faults() << " faults injected\n"
              << report.Runs() << " runs, " << report.Violations() << " violations\n";
    summary["faults"] = report.Faults();
    summary["runs"] = report.Runs();
    summary["violations"] = report.Violations();
    if (options.summary) WriteSummary(*options.summary, summary);
    return report.Violations() == 0 ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
    sweep::SweepOptions options;
    try {
        options = sweep::ParseSweepOptions(std::vector<std::string>(argv + 1, argv + argc));
    } catch (const tolvane::runner::UsageError& error) {
        std::cerr << "fault-sweep: " << error.what() << '\n' << sweep::kUsage << '\n';
        return 2;
    }
    try {
        return Sweep(options);
    } catch (const std::exception& error) {  // a scenario file named that cannot be used
        std::cerr << "fault-sweep: " << error.what() << '\n';
        return 2;
    }
}
