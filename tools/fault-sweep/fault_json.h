// Faults as a scenario file writes them, aimed at one call site of a run.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "runner/platform_faults.h"
#include "sim/host_record.h"
#include "tools/fault-sweep/fault_effects.h"

namespace tolvane::sweep {

// The calls of a host-link operation at one place: the faults' operation, target and index.
struct CallSite {
    sim::Operation operation;
    std::string target;
    std::optional<std::int32_t> index;

    static CallSite Of(const sim::HostCall& call) {
        return {call.operation, call.target, call.index};
    }
    bool operator<(const CallSite& other) const;
    // `ListItem "2"[1]`
    std::string Name() const;
};

// A host fault that lets `skip` calls at the site pass, then catches `times` (nothing: all).
nlohmann::json HostFault(const CallSite& site, std::int64_t skip, std::optional<std::int64_t> times,
                         const Effect& effect);
nlohmann::json PlatformFault(runner::PlatformOperation operation, std::int64_t skip,
                             const Effect& effect);

}  // namespace tolvane::sweep
