/*
 * Keeps the running counts of a sweep and prints each run that broke a promise, with what plays it
 * again. A run that did not come from a file has its scenario written to the findings directory
 * while it is being reported.
 */
#include "tools/fault-sweep/report.h"

#include <filesystem>
#include <fstream>

namespace tolvane::sweep {

void Report::Judge(const SweepRun& run, const Played& played, std::optional<std::uint64_t> seed) {
    ++runs_;
    faults_ += run.faults;
    if (played.broken.empty()) return;
    // Counts promises, not runs: a run that broke three adds 3.
    violations_ += played.broken.size();
    out_ << "violation: " << run.name << '\n';
    for (const std::string& promise : played.broken) out_ << "    " << promise << '\n';
    out_ << "    reproduce: tolvane-sim " << (run.file ? *run.file : WriteFinding(run, played));
    if (seed) out_ << ", or fault-sweep --seed " << *seed;
    out_ << '\n' << std::flush;
}

// The run's scenario, its description telling the promises it broke.
std::string Report::WriteFinding(const SweepRun& run, const Played& played) {
    std::filesystem::create_directories(findings_);
    // Numbers start at 1 for each Report, so a later sweep into the same directory replaces
    // earlier findings.
    const std::string path =
        findings_ + "/finding-" + std::to_string(++findings_written_) + ".json";
    // A copy, because the description is overwritten below and the run is not to change.
    nlohmann::json scenario = run.scenario;
    std::string description = run.name + ". Broke:";
    for (const std::string& promise : played.broken) description += " " + promise + ";";
    scenario["description"] = description;
    std::ofstream(path, std::ios::binary) << scenario.dump(2) << '\n';
    return path;
}

}  // namespace tolvane::sweep
