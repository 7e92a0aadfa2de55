// The faults a scenario injects: which calls they catch and what those calls do instead.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "host/automation/failure.h"
#include "host/automation/value.h"
#include "sim/host_value.h"
#include "sim/operations.h"

namespace tolvane::sim {

// A caught call fails with the failure, or succeeds with the value.
using FaultEffect = std::variant<automation::Failure, HostValue>;

struct Fault {
    Operation operation = Operation::AttachHost;
    std::optional<std::string> target;  // nothing: any target
    std::optional<std::int32_t> index;  // ListItem only; nothing: any index
    std::int64_t skip = 0;              // matching calls that pass untouched first
    std::optional<std::int64_t> times;  // caught calls after those; nothing: all of them
    FaultEffect effect;
};

// The target of the application's own operations, which have no document or path.
inline const std::string kApplicationTarget;

class FaultPlan {
public:
    explicit FaultPlan(std::vector<Fault> faults);

    // Whether any fault names the operation at all.
    bool Aims(Operation operation) const;
    // The first fault that still applies to the call counts it; the call is then caught, or
    // passes when that fault is still skipping. Nothing when the call goes on as usual.
    const FaultEffect* Catch(Operation operation, const std::string& target,
                             std::optional<std::int16_t> index);

private:
    bool Matches(const Fault& fault, std::int64_t calls, Operation operation,
                 const std::string& target, std::optional<std::int16_t> index) const;

    std::vector<Fault> faults_;
    std::vector<std::int64_t> calls_;  // matching calls so far, one count per fault
};

// The outcome of a caught call.
automation::Outcome<automation::Value> EffectOf(const FaultEffect& effect);

}  // namespace tolvane::sim
