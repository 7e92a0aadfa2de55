// The recording automation object of the COM layer's tests.
#include "tests/host/com/recording_dispatch.h"

namespace tolvane::com::testing {

Microsoft::WRL::ComPtr<RecordingDispatch> RecordingDispatch::Create() {
    return AdoptNew(new RecordingDispatch());
}

HRESULT RecordingDispatch::QueryInterface(REFIID iid, void** object) noexcept {
    // Recorded before any branch, so refused interfaces show up as well.
    asked_interfaces_.push_back(iid);
    // With an owner set, identity is the owner's: both interfaces come from it, while other
    // requests are still handled here.
    if (owner != nullptr && (iid == IID_IUnknown || iid == IID_IDispatch)) {
        return owner->QueryInterface(iid, object);
    }
    if (iid == extra_interface && extra_interface_dispatch) {
        *object = extra_interface_dispatch.Get();
        // The caller receives a reference of its own, as QueryInterface requires.
        extra_interface_dispatch->AddRef();
        return S_OK;
    }
    return UnknownObject::QueryInterface(iid, object);
}

HRESULT RecordingDispatch::GetTypeInfoCount(UINT* count) {
    *count = 0;
    return S_OK;
}

HRESULT RecordingDispatch::GetTypeInfo(UINT, LCID, ITypeInfo** info) {
    *info = nullptr;
    return E_NOTIMPL;
}

HRESULT RecordingDispatch::GetIDsOfNames(REFIID, LPOLESTR* asked, UINT count, LCID, DISPID* ids) {
    // Only a single name is resolved per request; a member name sent together with argument names
    // is refused and not recorded.
    if (count != 1) return E_INVALIDARG;
    asked_names_.emplace_back(asked[0]);
    const auto found = names.find(asked[0]);
    if (found == names.end()) {
        ids[0] = DISPID_UNKNOWN;
        return DISP_E_UNKNOWNNAME;
    }
    ids[0] = found->second;
    return S_OK;
}

HRESULT RecordingDispatch::Invoke(DISPID member, REFIID, LCID, WORD flags, DISPPARAMS* parameters,
                                  VARIANT* result, EXCEPINFO* exception, UINT* argument_error) {
    RecordedCall call;
    call.member = member;
    call.flags = flags;
    // Automation passes arguments last first, so types holds them reversed: for a call (a, b, c),
    // types[0] belongs to c.
    for (UINT at = 0; at < parameters->cArgs; ++at)
        call.types.push_back(V_VT(&parameters->rgvarg[at]));
    call.named_arguments = parameters->cNamedArgs;
    call.exception_slot = exception != nullptr;
    call.argument_error_slot = argument_error != nullptr;
    // Stored before the answer runs, so the types are those passed in, even if the answer rewrites
    // the arguments or fails.
    calls_.push_back(call);
    if (named_argument && argument_error != nullptr) *argument_error = *named_argument;
    return answer(*parameters, result, exception);
}

}  // namespace tolvane::com::testing
