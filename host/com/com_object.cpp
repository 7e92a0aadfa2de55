// The one place that speaks IDispatch: calls by dispatch id, member ids by name, and
// interface queries.
#include "host/com/com_object.h"

#include "host/com/dispatch_arguments.h"
#include "host/com/dispatch_failure.h"
#include "host/com/interface_guid.h"
#include "host/com/resource_owners.h"
#include "host/com/variant_value.h"
#include "windows/wide_text.h"

namespace tolvane::com {

using automation::CallKind;
using automation::DispId;
using automation::ObjectRef;
using automation::Outcome;
using automation::Value;
using Microsoft::WRL::ComPtr;

Outcome<ObjectRef> WrapUnknown(IUnknown* unknown) {
    if (unknown == nullptr) return ObjectRef();
    ComPtr<IDispatch> dispatch;
    const HRESULT status = unknown->QueryInterface(IID_IDispatch, &dispatch);
    if (FAILED(status)) return HresultFailure(status);
    return ObjectRef(std::make_unique<ComObject>(std::move(dispatch)));
}

ObjectRef WrapDispatch(IDispatch* dispatch) {
    if (dispatch == nullptr) return ObjectRef();
    return std::make_unique<ComObject>(ComPtr<IDispatch>(dispatch));  // adds our reference
}

Outcome<Value> ComObject::Invoke(DispId member, CallKind kind,
                                 const std::vector<Value>& arguments) {
    // 1. The arguments, each in a VARIANT of its exact type code.
    DispatchArguments dispatch_arguments(arguments);
    if (const auto built = dispatch_arguments.Build(); !built) return built.failure();

    // 2. The call, always with room for the object's exception and the faulty argument. The
    //    call kinds carry the values of the dispatch flags.
    const WORD flags = static_cast<WORD>(kind);
    UniqueUnmarshalledVariant result;  // the host is another process: its marshaller's cells
    UniqueExcepInfo exception;
    UINT argument_error = kNoArgumentNamed;
    const HRESULT status =
        dispatch_->Invoke(member, IID_NULL, LOCALE_USER_DEFAULT, flags,
                          dispatch_arguments.Parameters(), &result, &exception, &argument_error);

    // 3. What the host wrote into by-reference arguments belongs to the caller, failure or not.
    dispatch_arguments.HandBack();
    if (FAILED(status)) {
        return DispatchFailure(status, exception, argument_error,
                               dispatch_arguments.Parameters()->cArgs);
    }

    // 4. The result as a value; the VARIANT is cleared by its owner.
    return ToValue(result);
}

Outcome<DispId> ComObject::MemberId(const std::string& name) {
    for (const auto& [known, id] : member_ids_) {
        if (known == name) return id;
    }
    std::wstring wide_name = win32::Widen(name);
    LPOLESTR names[] = {wide_name.data()};
    DISPID member = DISPID_UNKNOWN;
    const HRESULT status =
        dispatch_->GetIDsOfNames(IID_NULL, names, 1, LOCALE_USER_DEFAULT, &member);
    if (FAILED(status)) return HresultFailure(status);
    member_ids_.emplace_back(name, static_cast<DispId>(member));
    return static_cast<DispId>(member);
}

// The host's interfaces are dispinterfaces: the pointer asked for is itself the IDispatch to
// call through. An object with several of them answers each with its own dispatch ids, so the
// pointer must not be traded for the object's default IDispatch.
Outcome<ObjectRef> ComObject::QueryInterface(const automation::InterfaceId& iid) {
    ComPtr<IDispatch> typed;
    const HRESULT status =
        dispatch_->QueryInterface(ToGuid(iid), reinterpret_cast<void**>(typed.GetAddressOf()));
    if (FAILED(status)) return HresultFailure(status);
    if (!typed) return ObjectRef();
    return ObjectRef(std::make_unique<ComObject>(std::move(typed)));
}

}  // namespace tolvane::com
