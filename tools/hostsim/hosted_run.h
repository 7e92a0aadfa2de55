// One run of the program against the simulated host served over COM: the host's type library,
// class name and running object are in place for exactly the length of the run.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "sim/simulated_host.h"
#include "tools/hostsim/program/program_dialog_driver.h"
#include "tools/hostsim/program/program_process.h"
#include "tools/hostsim/records/call_record.h"
#include "tools/hostsim/records/run_record.h"
#include "tools/hostsim/serving/incoming_calls.h"

namespace tolvane::hostsim {

struct RunSettings {
    std::wstring program;
    RunLimits limits;
    DriverSettings driver;
};

// How the host's process dies during the run; each 0 when it does not die that way.
struct HostDeath {
    std::uint64_t at_call = 0;    // at this round trip, numbered from 1, in its middle
    std::size_t at_prompt = 0;    // while this density prompt, numbered from 1, is open
    std::wstring server_command;  // hostsim serving the scenario's host, as HostProcess starts it
};

struct HostedOutcome {
    std::optional<std::string> failure;  // why the run could not be made
    // Counted once the program has ended, before the host leaves its apartment: leaving it
    // disconnects every object and so would release whatever the program left held. The
    // arrays the program never destroyed count among them.
    std::size_t held_references = 0;
    std::vector<std::string> host_violations;  // the calls outside the members' contracts
    RoundTripCounts round_trips;               // of the host served in this process
};

// Runs the program to its end with the host served in this process; its calls are recorded in
// `calls`, if given.
HostedOutcome RunHosted(sim::SimulatedHost& host, RunRecord& record, CallRecord* calls,
                        RunSettings settings);

// Runs the program to its end with the host, as declared, served from a process of its own that
// dies as `death` says: every call after that fails as calls to a host that has gone do.
HostedOutcome RunWithDyingHost(const sim::HostDeclarations& declarations, RunRecord& record,
                               RunSettings settings, const HostDeath& death);

}  // namespace tolvane::hostsim
