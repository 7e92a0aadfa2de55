// How reading a scenario scales with its documents: the file's text read into a Scenario, as
// both runners read it, and the simulated host built from that, each timed per document. The
// scenarios are chains, every level a part and the next level's sub-assembly.
#include <benchmark/benchmark.h>

#include <sstream>
#include <string>

#include "benchmarks/assembly_shapes.h"
#include "runner/scenario.h"
#include "sim/simulated_host.h"
#include "sim/transcript.h"

namespace {

using benchmark::Counter;

// A chain of `documents` documents, half of them parts, as the text of a scenario file.
std::string ChainScenario(long documents) {
    const auto chain = tolvane::bench::Chain(static_cast<int>(documents / 2));
    return nlohmann::json({{"edition", "german"}, {"host", chain.host}}).dump(2);
}

void PerDocument(benchmark::State& state, long documents) {
    state.counters["documents"] = static_cast<double>(documents);
    state.counters["time_per_document"] = Counter(
        static_cast<double>(documents), Counter::kIsIterationInvariantRate | Counter::kInvert);
}

void ReadScenario(benchmark::State& state) {
    const std::string text = ChainScenario(state.range(0));
    for (auto _ : state) {
        std::istringstream file(text);
        benchmark::DoNotOptimize(tolvane::runner::ReadScenario(file, "chain.json"));
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
    PerDocument(state, state.range(0));
}

void BuildHost(benchmark::State& state) {
    std::istringstream file(ChainScenario(state.range(0)));
    const auto scenario = tolvane::runner::ReadScenario(file, "chain.json");
    for (auto _ : state) {
        tolvane::sim::Transcript transcript;
        const tolvane::sim::SimulatedHost host(scenario.host, scenario.path, transcript);
        benchmark::DoNotOptimize(host.HeldReferences());
    }
    PerDocument(state, state.range(0));
}

BENCHMARK(ReadScenario)
    ->ArgName("documents")
    ->Arg(1000)
    ->Arg(100000)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BuildHost)->ArgName("documents")->Arg(1000)->Arg(100000)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
