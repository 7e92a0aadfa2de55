// The simulated host on this thread's apartment, as the program finds a running host: its
// application in the running object table, the stubs of its interfaces its own, a stub of each
// interface standing, every incoming round trip counted.
#pragma once

#include <windows.h>
#include <wrl/client.h>

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "host/com/resource_owners.h"
#include "tools/hostsim/serving/host_registration.h"
#include "tools/hostsim/serving/host_stubs.h"
#include "tools/hostsim/serving/incoming_calls.h"
#include "tools/hostsim/serving/serving_seams.h"
#include "tools/hostsim/serving/standing_stubs.h"

namespace tolvane::hostsim {

// Time for releases still on their way from the ended program to arrive.
inline constexpr DWORD kSettleMs = 200;

class ApartmentHost {
public:
    // `seams` serve every object handed out and must outlive the apartment, which releases the
    // objects the program leaves held; `arrived` as for IncomingCalls::Create.
    ApartmentHost(const ServingSeams& seams, std::function<void(std::uint64_t)> arrived);

    // Nothing, or what failed. A host that is not running leaves no entry in the table, and
    // neither does one whose lookup the scenario makes fail.
    std::optional<std::string> Start();
    // Takes the application out of the table, whose reference is ours, not the program's.
    void End() { running_.Revoke(); }
    RoundTripCounts Counts() const { return calls_->Counts(); }

private:
    const ServingSeams& seams_;
    HostStubs host_stubs_;
    StandingStubs stubs_;
    Microsoft::WRL::ComPtr<IncomingCalls> calls_;
    com::UniqueMessageFilter calls_registration_;
    ActiveObjectRegistration running_;
};

}  // namespace tolvane::hostsim
