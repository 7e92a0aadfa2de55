// The program's own peak heap during one run, German edition, every document computed: two
// trees of the same depth, one with 28 times the other's occurrences, then chains of two depths.
// What the simulated host allocates, inside its calls, is counted apart.
#include <cstdio>
#include <cstdlib>
#include <string>

#include "benchmarks/assembly_shapes.h"
#include "benchmarks/heap_accounts.h"
#include "benchmarks/metered_walk.h"

namespace {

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
HeapPeaks MeasuredRun(const std::string& name, const Assembly& assembly) {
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
    return peaks;
}

double Ratio(std::size_t a, std::size_t b) {
    return static_cast<double>(a) / static_cast<double>(b);
}

}  // namespace

int main() {
    constexpr int kShallow = 1000;
    constexpr int kDeep = 10000;
    const Assembly small_tree = tolvane::bench::BalancedTree(10, 3);
    const Assembly large_tree = tolvane::bench::BalancedTree(31, 3);
    std::printf("%-22s %12s %22s %20s\n", "assembly", "occurrences", "program peak (bytes)",
                "host peak (bytes)");
    const HeapPeaks small = MeasuredRun("tree 10x3", small_tree);
    const HeapPeaks large = MeasuredRun("tree 31x3", large_tree);
    const HeapPeaks shallow =
        MeasuredRun("chain " + std::to_string(kShallow), tolvane::bench::Chain(kShallow));
    const HeapPeaks deep =
        MeasuredRun("chain " + std::to_string(kDeep), tolvane::bench::Chain(kDeep));
    std::printf("program peak ratio, %ld to %ld occurrences: %.3f\n", large_tree.occurrences,
                small_tree.occurrences, Ratio(large.program, small.program));
    std::printf("program peak per level of depth, chains: %.1f bytes\n",
                Ratio(deep.program - shallow.program, kDeep - kShallow));
    std::printf("host peak ratio, chain %d to %d: %.1f\n", kDeep, kShallow,
                Ratio(deep.host, shallow.host));
}
