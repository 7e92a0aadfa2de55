// Class name -> class id -> the active object registered under it.
#include "host/com/com_running_objects.h"

#include <windows.h>
#include <wrl/client.h>

#include "host/com/com_object.h"
#include "host/com/dispatch_failure.h"
#include "windows/wide_text.h"

namespace tolvane::com {

automation::Outcome<automation::ObjectRef> ComRunningObjects::Find(const std::string& class_name) {
    const std::wstring wide_name = windows::Widen(class_name);
    CLSID class_id{};
    HRESULT status = CLSIDFromProgID(wide_name.c_str(), &class_id);
    if (FAILED(status)) return HresultFailure(status);

    // GetActiveObject and never CoCreateInstance: a host that is not running stays so.
    Microsoft::WRL::ComPtr<IUnknown> running;
    status = GetActiveObject(class_id, nullptr, &running);
    if (FAILED(status)) return HresultFailure(status);
    return WrapUnknown(running.Get());
}

}  // namespace tolvane::com
