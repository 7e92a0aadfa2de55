// What serves the calls of every host object handed out over COM: the simulated host, the
// run's record, the record of calls and what hears of each answered call. Made once for the
// apartment and lent by reference to each object it wraps, which reaches nothing else.
#pragma once

#include <functional>

#include "sim/simulated_host.h"
#include "tools/hostsim/records/call_record.h"
#include "tools/hostsim/records/run_record.h"

namespace tolvane::hostsim {

struct ServingSeams {
    // Performs the calls and, after each, gives the raw answer that takes its place, if any.
    sim::SimulatedHost& host;
    // The run's data: the transcript the host writes under its lock, violations, arrays.
    RunRecord& record;
    // Where the calls are recorded, if they are.
    CallRecord* calls = nullptr;
    // Told after each call the host has answered, before the answer leaves: a host served from
    // a process of its own passes on what the call recorded.
    std::function<void()> call_answered;
};

}  // namespace tolvane::hostsim
