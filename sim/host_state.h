// What every object of one simulated host shares: the documents, the faults, the declarations
// of the host's interfaces, the count of references held, the calls that broke a member's
// contract and the host's own account of the run.
#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "sim/fault_plan.h"
#include "sim/host_declarations.h"
#include "sim/host_model.h"
#include "sim/host_record.h"
#include "sim/transcript.h"

namespace tolvane::sim {

struct HostState {
    HostState(HostModel host_model, Transcript& run_transcript)
        : model(std::move(host_model)),
          faults(std::move(model.faults)),
          declarations(model.declarations),
          transcript(run_transcript) {}

    HostModel model;  // stored densities change as the host computes properties
    FaultPlan faults;
    HostDeclarations declarations;
    Transcript& transcript;
    std::size_t held = 0;  // object references and arrays alive
    std::vector<std::string> violations;
    std::vector<Computation> computations;
    // Every call is entered only when asked for: working out a deep occurrence's path costs
    // time on every call.
    bool records_calls = false;
    std::vector<HostCall> calls;
    // The raw answer that took the last call it caught, until the serving side takes it.
    const RawAnswer* raw_answer = nullptr;

    // The fault that takes the call, if any, with the call entered when calls are recorded
    // and a raw answer kept for the serving side.
    const FaultEffect* Answer(Operation operation, const std::function<std::string()>& target,
                              std::optional<std::int32_t> index);
};

}  // namespace tolvane::sim
