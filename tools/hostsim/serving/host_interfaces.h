// The host's interfaces as COM knows them: their names for the type library and their GUIDs.
#pragma once

#include <windows.h>

#include <string>
#include <vector>

#include "host/automation/interface_id.h"
#include "host/com/interface_guid.h"

namespace tolvane::hostsim {

struct HostInterface {
    std::wstring name;
    automation::InterfaceId id;
};

const std::vector<HostInterface>& HostInterfaces();

// Whether the GUID is one of the host's own interfaces, as opposed to COM's plumbing.
bool IsHostInterface(REFGUID guid);

}  // namespace tolvane::hostsim
