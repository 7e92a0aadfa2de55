/*
 * Turns one clean run into a series of runs with a single fault each, and hands each to `play` as
 * soon as it is built. Host faults come first, found by walking the recorded calls in order;
 * notices and prompts follow, found by counting the run's events. A fault is addressed by its call
 * site and by how many calls there to let pass, so the order of the recorded calls decides which
 * one it hits.
 */
#include "tools/fault-sweep/single_faults.h"

#include <map>

#include "tools/fault-sweep/fault_json.h"

namespace tolvane::sweep {

namespace {

// Turns a zero-based skip into a one-based number: skip 0 reads "call 1".
std::string Ordinal(std::int64_t skip) { return "call " + std::to_string(skip + 1); }

void PlatformCalls(const Config& config, runner::PlatformOperation operation, std::int64_t calls,
                   const std::function<void(const SweepRun&)>& play) {
    const std::string site = runner::PlatformOperationName(operation);
    for (std::int64_t skip = 0; skip < calls; ++skip) {
        for (const Effect& effect : PlatformEffects()) {
            const std::string name =
                config.Name() + ": " + site + " " + Ordinal(skip) + " " + effect.name;
            play({name,
                  config.Scenario(nlohmann::json::array(),
                                  nlohmann::json::array({PlatformFault(operation, skip, effect)}),
                                  name),
                  1});
        }
    }
}

// An event counts once if it has the key, whatever the value under it.
std::int64_t Count(const nlohmann::json& events, const char* kind) {
    std::int64_t count = 0;
    for (const auto& event : events) count += event.contains(kind) ? 1 : 0;
    return count;
}

}  // namespace

void ForEachSingleFault(const Config& config, const tools::RunResult& clean,
                        const std::function<void(const SweepRun&)>& play) {
    std::map<CallSite, std::int64_t> calls_before;
    for (const sim::HostCall& call : clean.host_calls) {
        const CallSite site = CallSite::Of(call);
        // The map starts a new site at 0 and the increment comes after the read, so a site's third
        // call gets skip 2.
        const std::int64_t skip = calls_before[site]++;
        for (const Effect& effect : EffectsOf(call.operation)) {
            const std::string name =
                config.Name() + ": " + site.Name() + " " + Ordinal(skip) + " " + effect.name;
            play({name,
                  config.Scenario(nlohmann::json::array({HostFault(site, skip, 1, effect)}),
                                  nlohmann::json::array(), name),
                  1});
        }
    }
    PlatformCalls(config, runner::PlatformOperation::ShowNotice, Count(clean.events, "notice"),
                  play);
    PlatformCalls(config, runner::PlatformOperation::AskText, Count(clean.events, "prompt"), play);
}

}  // namespace tolvane::sweep
