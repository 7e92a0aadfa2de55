// The program's own peak heap during one run, German edition, every document computed: two
// trees of the same depth, one with 28 times the other's occurrences, then chains of two depths.
// What the simulated host allocates, inside its calls, is counted apart. Prints a table; with
// --json FILE, writes the same figures as JSON for scripts/bench.
//
//     walk_heap [--json FILE]
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <fstream>
#include <string>

#include <nlohmann/json.hpp>

#include "benchmarks/assembly_shapes.h"
#include "benchmarks/heap_accounts.h"
#include "benchmarks/metered_walk.h"

namespace {

using nlohmann::json;
using tolvane::bench::Assembly;
using tolvane::bench::HeapPeaks;

void RunOrExit(tolvane::bench::MeteredWalk& walk, const std::string& name) {
    if (const auto problem = walk.Run()) {
        std::fprintf(stderr, "walk_heap: %s: %s\n", name.c_str(), problem->c_str());
        std::exit(1);
    }
}

// The host is built, and a first run has filled whatever is filled once, before the
// measurement starts: only what a run itself needs counts.
HeapPeaks MeasuredRun(const std::string& name, const Assembly& assembly, json& rows) {
    tolvane::bench::MeteredWalk walk(assembly.host);
    RunOrExit(walk, name);
    HeapPeaks peaks;
    {
        const tolvane::bench::HeapMeasurement measurement;
        RunOrExit(walk, name);
        peaks = measurement.Peaks();
    }
    std::printf("%-22s %12ld %22zu %20zu\n", name.c_str(), assembly.occurrences, peaks.program,
                peaks.host);
    rows.push_back({{"assembly", name},
                    {"occurrences", assembly.occurrences},
                    {"program_peak_bytes", peaks.program},
                    {"host_peak_bytes", peaks.host}});
    return peaks;
}

double Ratio(std::size_t a, std::size_t b) {
    return static_cast<double>(a) / static_cast<double>(b);
}

// The figures, printed as a table and given as JSON.
json Measure() {
    constexpr int kShallow = 1000;
    constexpr int kDeep = 10000;
    const Assembly small_tree = tolvane::bench::BalancedTree(10, 3);
    const Assembly large_tree = tolvane::bench::BalancedTree(31, 3);
    json rows = json::array();
    std::printf("%-22s %12s %22s %20s\n", "assembly", "occurrences", "program peak (bytes)",
                "host peak (bytes)");
    const HeapPeaks small = MeasuredRun("tree 10x3", small_tree, rows);
    const HeapPeaks large = MeasuredRun("tree 31x3", large_tree, rows);
    const HeapPeaks shallow =
        MeasuredRun("chain " + std::to_string(kShallow), tolvane::bench::Chain(kShallow), rows);
    const HeapPeaks deep =
        MeasuredRun("chain " + std::to_string(kDeep), tolvane::bench::Chain(kDeep), rows);
    const double tree_ratio = Ratio(large.program, small.program);
    const double per_level = Ratio(deep.program - shallow.program, kDeep - kShallow);
    const double host_ratio = Ratio(deep.host, shallow.host);
    std::printf("program peak ratio, %ld to %ld occurrences: %.3f\n", large_tree.occurrences,
                small_tree.occurrences, tree_ratio);
    std::printf("program peak per level of depth, chains: %.1f bytes\n", per_level);
    std::printf("host peak ratio, chain %d to %d: %.1f\n", kDeep, kShallow, host_ratio);
    return {{"assemblies", rows},
            {"program_peak_ratio_of_trees", tree_ratio},
            {"program_peak_bytes_per_level", per_level},
            {"host_peak_ratio_of_chains", host_ratio}};
}

}  // namespace

int main(int argc, char** argv) {
    const bool writes_json = argc == 3 && std::string(argv[1]) == "--json";
    if (argc != 1 && !writes_json) {
        std::fprintf(stderr, "usage: walk_heap [--json FILE]\n");
        return 2;
    }
    try {
        const json figures = Measure();
        if (!writes_json) return 0;
        std::ofstream file(argv[2], std::ios::binary);
        file << figures.dump(2) << '\n';
        if (file) return 0;
        std::fprintf(stderr, "walk_heap: %s cannot be written\n", argv[2]);
    } catch (const std::exception& error) {  // memory that ran out
        std::fprintf(stderr, "walk_heap: %s\n", error.what());
    }
    return 1;
}
