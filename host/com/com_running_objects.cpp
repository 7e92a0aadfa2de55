// Class name -> class id -> the active object registered under it.
#include "host/com/com_running_objects.h"

#include "host/com/com_object.h"
#include "host/com/dispatch_failure.h"
#include "windows/wide_text.h"

namespace tolvane::com {

HRESULT GetActiveObjectByName(const std::string& class_name,
                              Microsoft::WRL::ComPtr<IUnknown>& running) {
    const std::wstring wide_name = windows::Widen(class_name);
    CLSID class_id{};
    const HRESULT status = CLSIDFromProgID(wide_name.c_str(), &class_id);
    if (FAILED(status)) return status;
    // GetActiveObject and never CoCreateInstance: a host that is not running stays so.
    return GetActiveObject(class_id, nullptr, running.ReleaseAndGetAddressOf());
}

automation::Outcome<automation::ObjectRef> ComRunningObjects::Find(const std::string& class_name) {
    Microsoft::WRL::ComPtr<IUnknown> running;
    const HRESULT status = GetActiveObjectByName(class_name, running);
    if (FAILED(status)) return HresultFailure(status);
    return WrapUnknown(running.Get());
}

}  // namespace tolvane::com
