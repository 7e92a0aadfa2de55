// How one run scales with the assembly on the simulated host: German edition, every document
// computed, so that the completion notice is the only dialog. Each benchmark reports the time
// per occurrence, the host calls per occurrence by kind, and the share of the time that is the
// program's own, outside the host.
#include <benchmark/benchmark.h>

#include <chrono>
#include <string>

#include "benchmarks/assembly_shapes.h"
#include "benchmarks/host_meter.h"
#include "benchmarks/metered_walk.h"

namespace {

using benchmark::Counter;
using tolvane::bench::Assembly;
using tolvane::bench::HostCall;
using tolvane::bench::HostClock;
using tolvane::bench::kHostCallKinds;
using tolvane::bench::Nanoseconds;

// The clock's cost is taken off both the host's time and the run's, so that the program's share
// is that of a run that is not timed.
void Walk(benchmark::State& state, const Assembly& assembly) {
    tolvane::bench::MeteredWalk walk(assembly.host);
    const Nanoseconds reading = tolvane::bench::ClockReadingCost();
    HostClock::duration run_time{};
    for (auto _ : state) {
        const auto start = HostClock::now();
        const auto problem = walk.Run();
        run_time += HostClock::now() - start;
        if (problem) {
            state.SkipWithError(problem->c_str());
            break;
        }
    }
    if (state.error_occurred()) return;

    const auto& meter = walk.Meter();
    const double occurrences =
        static_cast<double>(state.iterations()) * static_cast<double>(assembly.occurrences);
    const Nanoseconds clock = meter.ClockCost(reading);
    const Nanoseconds untimed = Nanoseconds(run_time) - clock;
    const Nanoseconds own = untimed - meter.EstimatedInside(reading);
    state.counters["occurrences"] = static_cast<double>(assembly.occurrences);
    state.counters["time_per_occ"] = Counter(occurrences, Counter::kIsRate | Counter::kInvert);
    state.counters["own_time_per_occ"] = std::chrono::duration<double>(own).count() / occurrences;
    state.counters["own_share"] = own / untimed;
    state.counters["clock_share"] = clock / Nanoseconds(run_time);
    state.counters["host_calls_per_occ"] = static_cast<double>(meter.RoundTrips()) / occurrences;
    for (std::size_t kind = 0; kind < kHostCallKinds; ++kind) {
        const auto call = static_cast<HostCall>(kind);
        state.counters[std::string(tolvane::bench::HostCallName(call)) + "_per_occ"] =
            static_cast<double>(meter.Count(call)) / occurrences;
    }
}

void FlatList(benchmark::State& state) {
    Walk(state, tolvane::bench::FlatList(static_cast<int>(state.range(0))));
}

void BalancedTree(benchmark::State& state) {
    Walk(state, tolvane::bench::BalancedTree(static_cast<int>(state.range(0)),
                                             static_cast<int>(state.range(1))));
}

void Chain(benchmark::State& state) {
    Walk(state, tolvane::bench::Chain(static_cast<int>(state.range(0))));
}

// 32,767 is the most a list can count; 6 levels of 6 are 55,986 occurrences.
BENCHMARK(FlatList)->ArgName("parts")->Arg(32767)->Unit(benchmark::kMillisecond);
BENCHMARK(BalancedTree)->ArgNames({"fanout", "depth"})->Args({6, 6})->Unit(benchmark::kMillisecond);
BENCHMARK(Chain)->ArgName("depth")->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
