// The run's setting on Windows: the COM apartment and the busy-host filter around Main, the
// running host through COM, and the user through message boxes and the density prompt.
#include "apps/run_program.h"

#include "host/com/apartment.h"
#include "host/com/busy_host_filter.h"
#include "host/com/com_running_objects.h"
#include "host/com/resource_owners.h"
#include "host/host_link.h"
#include "platform/win32/win32_platform.h"
#include "updater/module1.h"

namespace tolvane::apps {

int RunProgram(const edition::EditionProfile& profile) noexcept {
    try {
        // Both guards outlive every host reference, which Main releases before it returns.
        // The run needs neither to succeed: outside an apartment GetActiveObject fails, and Main
        // meets a host it cannot attach to as it meets every such host; without our filter,
        // the calls a busy host rejects only fail sooner.
        const com::ApartmentGuard apartment;
        const com::UniqueMessageFilter busy_host_filter =
            com::RegisterMessageFilter(com::BusyHostFilter::Create().Get());
        com::ComRunningObjects running_objects;
        host::HostLink link(running_objects, profile.AutomationWording);
        win32::Win32Platform platform(profile);
        updater::Module1(link, platform, profile).Main();
    } catch (...) {
        // Main reports everything itself; only running out of memory ends up here, and then
        // there is nothing left worth showing.
    }
    return 0;
}

}  // namespace tolvane::apps
