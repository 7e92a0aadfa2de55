// What every object of one simulated host shares: the documents, the faults, the declarations
// of the host's interfaces, the count of references held and the calls that broke a member's
// contract.
#pragma once

#include <cstddef>
#include <string>
#include <utility>
#include <vector>

#include "sim/fault_plan.h"
#include "sim/host_declarations.h"
#include "sim/host_model.h"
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
};

}  // namespace tolvane::sim
