// Seeded random schedules of several faults at once, each reproducible from its seed: host
// faults at the call sites the clean runs reached, and now and then a platform fault.
#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include "tools/fault-sweep/fault_json.h"
#include "tools/fault-sweep/sweep_run.h"

namespace tolvane::sweep {

// Where the clean runs called, and how often at the most.
class CallPool {
public:
    void Add(const tools::RunResult& clean);

    std::size_t size() const { return sites_.size(); }
    const std::pair<CallSite, std::int64_t>& Site(std::size_t i) const { return sites_[i]; }
    std::int64_t Calls(runner::PlatformOperation operation) const;

private:
    std::map<CallSite, std::int64_t> counts_;
    std::vector<std::pair<CallSite, std::int64_t>> sites_;  // in the order of counts_
    std::int64_t notices_ = 0;
    std::int64_t prompts_ = 0;
};

// The same seed gives the same schedule over the same pool, on every platform.
SweepRun Schedule(std::uint64_t seed, const CallPool& pool);

}  // namespace tolvane::sweep
