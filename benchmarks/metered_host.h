// The simulated host as the program meets it, with every call and release metered: the
// running-object lookup hands out references that forward to the simulated host's objects, and
// every reference or array the host gives back through them is metered in turn.
#pragma once

#include <memory>

#include "benchmarks/host_meter.h"
#include "host/automation/object.h"

namespace tolvane::bench {

std::unique_ptr<automation::RunningObjects> MeteredHost(automation::RunningObjects& host,
                                                        HostMeter& meter);

}  // namespace tolvane::bench
