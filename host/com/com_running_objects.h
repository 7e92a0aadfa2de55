// The running host found through the system's running object table, by class name.
#pragma once

#include <windows.h>
#include <wrl/client.h>

#include <string>

#include "host/automation/object.h"

namespace tolvane::com {

class ComRunningObjects final : public automation::RunningObjects {
public:
    // Only an instance that is already running is found: nothing is ever started.
    automation::Outcome<automation::ObjectRef> Find(const std::string& class_name) override;
};

// The object running under `class_name`, as the plain IUnknown that the running object table
// holds: the class name's class id, then the active object registered under it. A client that
// needs no IDispatch of it asks here and spares the query that `Find` makes.
HRESULT GetActiveObjectByName(const std::string& class_name,
                              Microsoft::WRL::ComPtr<IUnknown>& running);

}  // namespace tolvane::com
