// One run of the program, from attaching to the host to the completion notice.
#pragma once

#include "edition/edition_profile.h"
#include "host/automation/conversions.h"
#include "host/host_link.h"
#include "platform/platform.h"
#include "updater/assembly_walk.h"
#include "updater/last_failure.h"

namespace tolvane::updater {

class RunDriver {
public:
    RunDriver(host::HostLink& link, platform::Platform& platform,
              const edition::EditionProfile& profile, const automation::Conversions& convert,
              AssemblyWalk& walk)
        : link_(link), platform_(platform), profile_(profile), convert_(convert), walk_(walk) {}

    // Attach, check the active assembly, walk it, and end with the completion notice, whatever
    // failed before.
    void Main();

private:
    bool ActiveKindIsAssembly(const automation::ObjectRef& application, LastFailure& last_failure);
    bool TopListHasOccurrences(const automation::ObjectRef& assembly, LastFailure& last_failure);

    host::HostLink& link_;
    platform::Platform& platform_;
    const edition::EditionProfile& profile_;
    const automation::Conversions& convert_;
    AssemblyWalk& walk_;
};

}  // namespace tolvane::updater
