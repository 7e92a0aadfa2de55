// The program's own peak heap during one run, German edition, every document computed: the
// same depth with 1,110 and with 30,783 occurrences, then chains of growing depth. What the
// simulated host allocates, inside its calls, is counted apart.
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
    std::printf("%-22s %12s %22s %20s\n", "assembly", "occurrences", "program peak (bytes)",
                "host peak (bytes)");
    const HeapPeaks small = MeasuredRun("tree 10x3", tolvane::bench::BalancedTree(10, 3));
    const HeapPeaks large = MeasuredRun("tree 31x3", tolvane::bench::BalancedTree(31, 3));
    const HeapPeaks shallow = MeasuredRun("chain 1000", tolvane::bench::Chain(1000));
    const HeapPeaks deep = MeasuredRun("chain 10000", tolvane::bench::Chain(10000));
    std::printf("program peak ratio, 30783 to 1110 occurrences: %.3f\n",
                Ratio(large.program, small.program));
    std::printf("program peak per level of depth, chains: %.1f bytes\n",
                Ratio(deep.program - shallow.program, 10000 - 1000));
    std::printf("host peak ratio, chain 10000 to 1000: %.1f\n", Ratio(deep.host, shallow.host));
}
