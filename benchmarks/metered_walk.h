// Runs of the German edition over one assembly on the simulated host, metered. The host is built
// once and serves every run: with every document computed, a run leaves it as it found it.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "benchmarks/host_meter.h"
#include "benchmarks/metered_host.h"
#include "host/host_link.h"
#include "sim/simulated_host.h"
#include "sim/transcript.h"

namespace tolvane::bench {

class MeteredWalk {
public:
    explicit MeteredWalk(const nlohmann::json& host);

    // One run. Tells what went wrong, if anything did: a dialog besides the completion notice, a
    // reference left held, a call against a member's contract, or a change to the host.
    std::optional<std::string> Run();

    const HostMeter& Meter() const { return meter_; }

private:
    sim::Transcript transcript_;
    sim::SimulatedHost host_;
    HostMeter meter_;
    std::unique_ptr<automation::RunningObjects> running_objects_;
    host::HostLink link_;
};

}  // namespace tolvane::bench
