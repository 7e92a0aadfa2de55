// The platform's own failures a scenario injects: a notice or the density prompt that cannot be
// shown. The runner's platform answers such a call with the failure instead of showing it.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "host/automation/failure.h"
#include "sim/fault_plan.h"

namespace tolvane::runner {

enum class PlatformOperation { ShowNotice, AskText };

const char* PlatformOperationName(PlatformOperation operation);

struct PlatformFault {
    PlatformOperation operation = PlatformOperation::ShowNotice;
    sim::CallWindow window;
    automation::Failure failure;
};

class PlatformFaultPlan {
public:
    explicit PlatformFaultPlan(std::vector<PlatformFault> faults);

    // The failure the call is answered with; nothing when it goes on as usual.
    const automation::Failure* Catch(PlatformOperation operation);

private:
    std::vector<PlatformFault> faults_;
    std::vector<std::int64_t> calls_;  // matching calls so far, one count per fault
};

// The scenario's "platform" object; throws ScenarioError naming `source` for a malformed one.
std::vector<PlatformFault> ReadPlatformFaults(const nlohmann::json& platform,
                                              const std::string& source);

}  // namespace tolvane::runner
