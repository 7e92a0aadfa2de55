// Owners for the Win32 handles the simulated host holds: processes, registry keys, GDI objects.
// Built on the same templates as the COM owners, so each is freed once on every path.
#pragma once

#include <windows.h>

#include "host/com/resource_owners.h"

namespace tolvane::hostsim {

using com::UniqueAny;
using com::UniqueBstr;
using com::UniqueSafeArray;

using UniqueHandle = UniqueAny<HANDLE, &CloseHandle>;
using UniqueKey = UniqueAny<HKEY, &RegCloseKey>;
using UniqueDc = UniqueAny<HDC, &DeleteDC>;
using UniqueBitmap = UniqueAny<HGDIOBJ, &DeleteObject>;

}  // namespace tolvane::hostsim
