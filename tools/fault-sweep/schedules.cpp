/*
 * Builds a random run from a seed and from the calls seen in clean runs. CallPool keeps the
 * largest number of calls at each site, and of notices and prompts, over the runs added to it.
 * Schedule then draws a configuration, its answers, host faults and sometimes a platform fault,
 * and puts them into a scenario and a name that tells them. Every choice comes from one generator
 * in a fixed order, so adding, removing or moving a draw changes what existing seeds give. The
 * pool must be filled first, since without sites no host fault is drawn.
 */
#include "tools/fault-sweep/schedules.h"

#include <algorithm>
#include <random>

#include "tools/fault-sweep/configs.h"
#include "tools/fault-sweep/entries.h"

namespace tolvane::sweep {

namespace {

// Draws by the generator's own output, which the standard fixes, and no distribution, whose
// results differ between libraries.
class Draws {
public:
    explicit Draws(std::uint64_t seed) : generator_(seed) {}

    // Gives 0 to count - 1, so count must not be 0. With a count of 5, an output of 13 gives 3.
    std::size_t Below(std::size_t count) { return static_cast<std::size_t>(generator_() % count); }
    template <typename T>
    const T& Of(const std::vector<T>& choices) {
        // Needs at least one choice, and the reference lasts no longer than the vector.
        return choices[Below(choices.size())];
    }

private:
    std::mt19937_64 generator_;
};

constexpr std::size_t kLeastFaults = 2;
constexpr std::size_t kMostFaults = 6;

}  // namespace

// Keeps the maximum, not the sum: 3 calls at a site in one run and 5 in another leave 5, so a call
// drawn below that number was reached by at least one clean run.
void CallPool::Add(const tools::RunResult& clean) {
    std::map<CallSite, std::int64_t> calls;
    for (const sim::HostCall& call : clean.host_calls) ++calls[CallSite::Of(call)];
    for (const auto& [site, count] : calls) {
        auto& most = counts_[site];
        most = std::max(most, count);
    }
    // Rebuilt from the map each time, so the index of a site follows the map's order, not the
    // order in which runs were added.
    sites_.assign(counts_.begin(), counts_.end());
    std::int64_t notices = 0;
    std::int64_t prompts = 0;
    for (const auto& event : clean.events) {
        notices += event.contains("notice") ? 1 : 0;
        prompts += event.contains("prompt") ? 1 : 0;
    }
    notices_ = std::max(notices_, notices);
    prompts_ = std::max(prompts_, prompts);
}

std::int64_t CallPool::Calls(runner::PlatformOperation operation) const {
    return operation == runner::PlatformOperation::ShowNotice ? notices_ : prompts_;
}

SweepRun Schedule(std::uint64_t seed, const CallPool& pool) {
    Draws draw(seed);
    const EditionTexts& texts =
        TextsOf(draw.Below(2) ? SweepEdition::German : SweepEdition::English);
    // Braces evaluate their initializers from left to right, which keeps these draws in a fixed
    // order; function arguments would not.
    Config config{&texts,
                  draw.Below(2) ? "property" : "method",
                  draw.Below(2) ? "collection" : "indexed",
                  "random answers",
                  {}};
    for (std::size_t i = 0; i < kAnswers; ++i) {
        config.answers.push_back(draw.Of(EntriesOf(texts.locale)).text);
    }

    std::string faults_named;
    nlohmann::json host_faults = nlohmann::json::array();
    // A pool is empty only when no clean run got as far as the host.
    const std::size_t host_fault_count =
        pool.size() == 0 ? 0 : kLeastFaults + draw.Below(kMostFaults - kLeastFaults + 1);
    // The count is 0 for an empty pool, otherwise 2 plus 0 to 4, so 2 to 6. Sites are not removed
    // once drawn, so several faults may fall on the same one.
    for (std::size_t i = 0; i < host_fault_count; ++i) {
        const auto& [site, calls] = pool.Site(draw.Below(pool.size()));
        // With 5 calls at the site, skip is 0 to 4, which the name tells as call 1 to 5.
        const auto skip = static_cast<std::int64_t>(draw.Below(static_cast<std::size_t>(calls)));
        const std::vector<std::optional<std::int64_t>> times_choices = {1, 2, std::nullopt};
        const auto times = draw.Of(times_choices);
        const Effect& effect = draw.Of(EffectsOf(site.operation));
        host_faults.push_back(HostFault(site, skip, times, effect));
        faults_named += "; " + site.Name() + " from call " + std::to_string(skip + 1) + ", " +
                        (times ? std::to_string(*times) : std::string("every")) + " time(s), " +
                        effect.name;
    }
    nlohmann::json platform_faults = nlohmann::json::array();
    // About one schedule in four gets a platform fault, and no more than one.
    if (draw.Below(4) == 0) {
        const auto operation = draw.Below(2) ? runner::PlatformOperation::AskText
                                             : runner::PlatformOperation::ShowNotice;
        // A pool that saw no such notice or prompt gives 0, and a remainder by 0 is undefined,
        // hence at least 1.
        const std::int64_t calls = std::max<std::int64_t>(pool.Calls(operation), 1);
        const auto skip = static_cast<std::int64_t>(draw.Below(static_cast<std::size_t>(calls)));
        const Effect& effect = draw.Of(PlatformEffects());
        platform_faults.push_back(PlatformFault(operation, skip, effect));
        faults_named += "; " + std::string(runner::PlatformOperationName(operation)) + " call " +
                        std::to_string(skip + 1) + " " + effect.name;
    }
    const std::string name =
        "schedule " + std::to_string(seed) + " (" + config.Name() + ")" + faults_named;
    return {name, config.Scenario(host_faults, platform_faults, name),
            host_faults.size() + platform_faults.size()};
}

}  // namespace tolvane::sweep
