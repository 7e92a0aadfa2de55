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
#include "sim/raw_answer.h"

namespace tolvane::sim {

// A caught call fails with the failure, succeeds with the value, or is answered raw by the
// side that serves the host.
using FaultEffect = std::variant<automation::Failure, HostValue, RawAnswer>;

// Which of the calls it matches a fault has: it lets `skip` of them pass untouched, then catches
// `times`.
struct CallWindow {
    std::int64_t skip = 0;
    std::optional<std::int64_t> times;  // nothing: all of them

    // Whether the fault still has the call after `calls` matching calls. A fault whose caught
    // calls are all used up lets later faults have the call.
    bool Open(std::int64_t calls) const {
        // Both counts may be as large as a scenario can write them, so their sum is never formed.
        return !times || calls < skip || calls - skip < *times;
    }
};

// The first of the faults that matches a call and still has it counts it: gives that fault when
// it catches the call, nothing when the call passes.
template <typename FaultOfAKind, typename MatchesCall>
const FaultOfAKind* CountCall(const std::vector<FaultOfAKind>& faults,
                              std::vector<std::int64_t>& calls, MatchesCall matches_call) {
    for (std::size_t i = 0; i < faults.size(); ++i) {
        if (!matches_call(faults[i]) || !faults[i].window.Open(calls[i])) continue;
        const std::int64_t call = calls[i]++;
        return call < faults[i].window.skip ? nullptr : &faults[i];
    }
    return nullptr;
}

struct Fault {
    Operation operation = Operation::AttachHost;
    std::optional<std::string> target;  // nothing: any target
    std::optional<std::int32_t> index;  // ListItem only; nothing: any index
    CallWindow window;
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
                             std::optional<std::int32_t> index);

private:
    std::vector<Fault> faults_;
    std::vector<std::int64_t> calls_;  // matching calls so far, one count per fault
};

// The outcome of a caught call; a raw answer's is empty, since the serving side answers in
// its place.
automation::Outcome<automation::Value> EffectOf(const FaultEffect& effect);

}  // namespace tolvane::sim
