// One stub of every interface the host hands out, standing for the whole run. COM serves an
// interface across processes while any stub of it lives; when its last stub goes, Wine
// unregisters the interface and waits for its calls to end, which, on the thread that serves
// those calls, can wait for ever. With a stub of each standing, that never happens mid-run.
#pragma once

#include <windows.h>
#include <wrl/client.h>

#include <optional>
#include <string>
#include <vector>

namespace tolvane::hostsim {

class StandingStubs {
public:
    StandingStubs() = default;
    ~StandingStubs();  // releases the stubs, once no call is on its way any more
    StandingStubs(const StandingStubs&) = delete;
    StandingStubs& operator=(const StandingStubs&) = delete;

    // Marshals a stand-in object once for IUnknown, IDispatch, IEnumVARIANT and each host
    // interface: nothing, or what failed.
    std::optional<std::string> Stand();

private:
    std::vector<Microsoft::WRL::ComPtr<IStream>> marshalled_;
};

}  // namespace tolvane::hostsim
