// Matching calls against the scenario's faults, in the order the scenario lists them.
#include "sim/fault_plan.h"

#include <algorithm>
#include <utility>

namespace tolvane::sim {

using automation::Failure;
using automation::Outcome;
using automation::Value;

// `calls_` takes its size from the member `faults_`, the parameter being moved from by then, so
// `faults_` must stay declared first.
FaultPlan::FaultPlan(std::vector<Fault> faults)
    : faults_(std::move(faults)), calls_(faults_.size(), 0) {}

// Windows are not looked at, so a used-up fault still counts.
bool FaultPlan::Aims(Operation operation) const {
    return std::any_of(faults_.begin(), faults_.end(),
                       [operation](const Fault& fault) { return fault.operation == operation; });
}

const FaultEffect* FaultPlan::Catch(Operation operation, const std::string& target,
                                    std::optional<std::int32_t> index) {
    // With `skip` 1 and `times` 2, the first matching call passes, the next two are caught, and
    // the fourth leaves this fault's count alone and is offered to later faults.
    const Fault* fault = CountCall(faults_, calls_, [&](const Fault& candidate) {
        return candidate.operation == operation &&
               (!candidate.target || *candidate.target == target) &&
               (!candidate.index || (index && *candidate.index == *index));
    });
    return fault ? &fault->effect : nullptr;
}

Outcome<Value> EffectOf(const FaultEffect& effect) {
    if (const auto* failure = std::get_if<Failure>(&effect)) return *failure;
    if (const auto* value = std::get_if<HostValue>(&effect)) return ToValue(*value);
    return Value();
}

}  // namespace tolvane::sim
