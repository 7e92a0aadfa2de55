// Matching calls against the scenario's faults, in the order the scenario lists them.
#include "sim/fault_plan.h"

#include <algorithm>
#include <utility>

namespace tolvane::sim {

using automation::Failure;
using automation::Outcome;
using automation::Value;

FaultPlan::FaultPlan(std::vector<Fault> faults)
    : faults_(std::move(faults)), calls_(faults_.size(), 0) {}

bool FaultPlan::Matches(const Fault& fault, std::int64_t calls, Operation operation,
                        const std::string& target, std::optional<std::int16_t> index) const {
    if (fault.operation != operation) return false;
    if (fault.target && *fault.target != target) return false;
    if (fault.index && (!index || *fault.index != *index)) return false;
    // A fault whose caught calls are all used up lets later faults have the call. Both counts
    // may be as large as a scenario can write them, so their sum is never formed.
    return !fault.times || calls < fault.skip || calls - fault.skip < *fault.times;
}

bool FaultPlan::Aims(Operation operation) const {
    return std::any_of(faults_.begin(), faults_.end(),
                       [operation](const Fault& fault) { return fault.operation == operation; });
}

const FaultEffect* FaultPlan::Catch(Operation operation, const std::string& target,
                                    std::optional<std::int16_t> index) {
    for (std::size_t i = 0; i < faults_.size(); ++i) {
        if (!Matches(faults_[i], calls_[i], operation, target, index)) continue;
        const std::int64_t call = calls_[i]++;
        if (call < faults_[i].skip) return nullptr;
        return &faults_[i].effect;
    }
    return nullptr;
}

Outcome<Value> EffectOf(const FaultEffect& effect) {
    if (const auto* failure = std::get_if<Failure>(&effect)) return *failure;
    return ToValue(std::get<HostValue>(effect));
}

}  // namespace tolvane::sim
