// The clearing of an EXCEPINFO, the three texts a failed call may have placed in it, and of a
// VARIANT that came from another process; a message filter put in place and taken out again.
#include "host/com/resource_owners.h"

#include <utility>

namespace tolvane::com {

void InitExcepInfo(EXCEPINFO* info) { *info = EXCEPINFO{}; }

void ClearExcepInfo(EXCEPINFO* info) {
    UniqueBstr source(info->bstrSource);
    UniqueBstr description(info->bstrDescription);
    UniqueBstr help_file(info->bstrHelpFile);
    InitExcepInfo(info);
}

void ClearUnmarshalled(VARIANT* variant) {
    if ((V_VT(variant) & VT_BYREF) == 0) {
        VariantClear(variant);
        return;
    }
    const VARTYPE type = V_VT(variant) & ~VT_BYREF;
    void* const cell = V_BYREF(variant);
    VariantInit(variant);
    if (cell == nullptr) return;
    if ((type & VT_ARRAY) != 0) {
        UniqueSafeArray array(*static_cast<SAFEARRAY**>(cell));
    } else if (type == VT_BSTR) {
        UniqueBstr text(*static_cast<BSTR*>(cell));
    } else if (type == VT_VARIANT) {
        ClearUnmarshalled(static_cast<VARIANT*>(cell));
    } else if (type == VT_UNKNOWN || type == VT_DISPATCH) {
        if (IUnknown* const object = *static_cast<IUnknown**>(cell)) object->Release();
    }
    // Every other type is held in the cell itself.
    CoTaskMemFree(cell);
}

// CoRegisterMessageFilter hands over the apartment's reference to the filter it replaces.
UniqueMessageFilter RegisterMessageFilter(IMessageFilter* filter) {
    Microsoft::WRL::ComPtr<IMessageFilter> before;
    if (filter == nullptr || FAILED(CoRegisterMessageFilter(filter, before.GetAddressOf()))) {
        return {};
    }
    return {std::move(before), filter};
}

void RestoreMessageFilter(const Microsoft::WRL::ComPtr<IMessageFilter>& before, IMessageFilter*) {
    Microsoft::WRL::ComPtr<IMessageFilter> ours;
    CoRegisterMessageFilter(before.Get(), ours.GetAddressOf());
}

}  // namespace tolvane::com
