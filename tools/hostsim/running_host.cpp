/*
 * Turns a fixed ProgID into a class id and fetches its registered active object, null when either
 * step fails.
 */
#include "tools/hostsim/running_host.h"

namespace tolvane::hostsim {

Microsoft::WRL::ComPtr<IUnknown> FindRunningHost() {
    CLSID clsid{};
    Microsoft::WRL::ComPtr<IUnknown> running;
    if (SUCCEEDED(CLSIDFromProgID(L"SolidEdge.Application", &clsid))) {
        GetActiveObject(clsid, nullptr, running.GetAddressOf());
    }
    return running;
}

}  // namespace tolvane::hostsim
