#include "sim/host_state.h"

namespace tolvane::sim {

// The target is worked out only for a call that some fault aims at or that is to be entered.
const FaultEffect* HostState::Answer(Operation operation,
                                     const std::function<std::string()>& target,
                                     std::optional<std::int32_t> index) {
    if (!records_calls && !faults.Aims(operation)) return nullptr;
    std::string aimed_at = target();
    const FaultEffect* fault = faults.Catch(operation, aimed_at, index);
    if (fault != nullptr) raw_answer = std::get_if<RawAnswer>(fault);
    if (records_calls) {
        calls.push_back(
            {operation, std::move(aimed_at), index, fault != nullptr, transcript.Events().size()});
    }
    return fault;
}

}  // namespace tolvane::sim
