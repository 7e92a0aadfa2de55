// The simulated host's application as a client of it finds it: by class name, in the running
// object table, and never started.
#pragma once

#include <windows.h>
#include <wrl/client.h>

namespace tolvane::hostsim {

// Null when no host runs.
Microsoft::WRL::ComPtr<IUnknown> FindRunningHost();

}  // namespace tolvane::hostsim
