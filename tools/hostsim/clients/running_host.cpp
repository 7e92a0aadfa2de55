/*
 * Returns whatever the lookup by class name left in the pointer, without looking at the call's own
 * result.
 */
#include "tools/hostsim/clients/running_host.h"

#include "host/com/com_running_objects.h"
#include "sim/host_declarations.h"

namespace tolvane::hostsim {

Microsoft::WRL::ComPtr<IUnknown> FindRunningHost() {
    Microsoft::WRL::ComPtr<IUnknown> running;
    com::GetActiveObjectByName(sim::kHostClassName, running);
    return running;
}

}  // namespace tolvane::hostsim
