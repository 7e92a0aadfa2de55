// How long one run takes over large assemblies on the simulated host: the walk, the probes and
// the computations, without the time a person needs for the dialogs.
#include <benchmark/benchmark.h>

#include <nlohmann/json.hpp>
#include <string>

#include "edition/edition_profile.h"
#include "host/host_link.h"
#include "platform/platform.h"
#include "sim/simulated_host.h"
#include "sim/transcript.h"
#include "updater/module1.h"

namespace {

using tolvane::automation::Outcome;
using tolvane::automation::Status;

// Answers every prompt at once, as if the user always typed the same density.
class AnsweringPlatform : public tolvane::platform::Platform {
public:
    Status ShowNotice(const std::string&, tolvane::platform::NoticeKind,
                      const std::string&) override {
        ++notices;
        return {};
    }
    Outcome<std::string> AskText(const std::string&, const std::string&) override {
        ++prompts;
        return std::string("0.284");
    }
    tolvane::automation::NumberFormat UserNumberFormat() override { return {".", ","}; }

    long notices = 0;
    long prompts = 0;
};

// An assembly of `width` sub-assemblies per level, `depth` levels deep, each holding `width`
// parts, all sharing no documents, so every part is prompted for and computed once.
nlohmann::json Assembly(int width, int depth, bool computed) {
    nlohmann::json documents = nlohmann::json::object();
    int next_part = 0;
    const auto add_level = [&](const auto& self, const std::string& key, int level) -> void {
        nlohmann::json occurrences = nlohmann::json::array();
        for (int i = 0; i < width; ++i) {
            const std::string part = "Part" + std::to_string(next_part++) + ".par";
            documents[part] = {{"kind", 1}, {"density", computed ? 7850 : 0}};
            occurrences.push_back({{"document", part}});
        }
        if (level < depth) {
            for (int i = 0; i < width; ++i) {
                const std::string sub = key + "-" + std::to_string(i);
                self(self, sub, level + 1);
                occurrences.push_back({{"document", sub + ".asm"}});
            }
        }
        documents[key + ".asm"] = {{"kind", 3}, {"occurrences", occurrences}};
    };
    add_level(add_level, "Top", 1);
    return {{"running", true}, {"active", "Top.asm"}, {"documents", documents}};
}

void RunOnce(benchmark::State& state, bool computed) {
    const auto host_state =
        Assembly(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)), computed);
    const auto& profile = tolvane::edition::EnglishProfile();
    long occurrences_per_run = 0;
    for (auto _ : state) {
        tolvane::sim::Transcript transcript;
        tolvane::sim::SimulatedHost host(host_state, "benchmark", transcript);
        tolvane::host::HostLink link(host.RunningObjects(), profile.AutomationWording);
        AnsweringPlatform platform;
        tolvane::updater::Module1(link, platform, profile).Main();
        occurrences_per_run = platform.prompts + platform.notices - 1;
        benchmark::DoNotOptimize(transcript.Events().size());
    }
    state.counters["parts"] = static_cast<double>(occurrences_per_run);
    state.counters["parts/s"] = benchmark::Counter(
        static_cast<double>(occurrences_per_run) * static_cast<double>(state.iterations()),
        benchmark::Counter::kIsRate);
}

void BM_RunPromptingEveryPart(benchmark::State& state) { RunOnce(state, false); }
void BM_RunReportingEveryPart(benchmark::State& state) { RunOnce(state, true); }

// {width, depth}: 10x2 is 110 parts, 6x4 is 1554, 4x6 is 5460.
BENCHMARK(BM_RunPromptingEveryPart)
    ->Args({10, 2})
    ->Args({6, 4})
    ->Args({4, 6})
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RunReportingEveryPart)
    ->Args({10, 2})
    ->Args({6, 4})
    ->Args({4, 6})
    ->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
