// Our interface ids as COM's GUIDs and back: the same sixteen bytes in the same layout.
#pragma once

#include <windows.h>

#include "host/automation/interface_id.h"

namespace tolvane::com {

GUID ToGuid(const automation::InterfaceId& id);
automation::InterfaceId ToInterfaceId(REFGUID guid);

}  // namespace tolvane::com
