// The simulated host as the program meets it, with every call and release metered: the
// running-object lookup hands out references that forward to the simulated host's objects, and
// every reference or array the host gives back through them is metered in turn.
#pragma once

#include <string>

#include "benchmarks/host_meter.h"
#include "host/automation/object.h"

namespace tolvane::bench {

class MeteredRunningObjects final : public automation::RunningObjects {
public:
    MeteredRunningObjects(automation::RunningObjects& host, HostMeter& meter)
        : host_(host), meter_(meter) {}

    automation::Outcome<automation::ObjectRef> Find(const std::string& class_name) override;

private:
    automation::RunningObjects& host_;
    HostMeter& meter_;
};

}  // namespace tolvane::bench
