// An in-process automation object for the tests: it records each call as it arrived and
// answers as the test tells it, and it counts the references held on it.
#pragma once

#include <windows.h>
#include <wrl/client.h>

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "host/com/unknown_object.h"

namespace tolvane::com::testing {

struct RecordedCall {
    DISPID member = DISPID_UNKNOWN;
    WORD flags = 0;
    std::vector<VARTYPE> types;  // as they stand in rgvarg: the last argument first
    UINT named_arguments = 0;
    bool exception_slot = false;
    bool argument_error_slot = false;
};

class RecordingDispatch final : public UnknownObject<RecordingDispatch, IDispatch> {
public:
    // What a call does: it may write into the arguments, the result and the exception.
    using Answer =
        std::function<HRESULT(DISPPARAMS& parameters, VARIANT* result, EXCEPINFO* exception)>;

    static Microsoft::WRL::ComPtr<RecordingDispatch> Create();

    Answer answer = [](DISPPARAMS&, VARIANT*, EXCEPINFO*) { return S_OK; };
    // When set, the argument in error each call names: an index into rgvarg.
    std::optional<UINT> named_argument;
    std::map<std::wstring, DISPID> names;
    IID extra_interface = IID_NULL;  // answered besides IUnknown and IDispatch
    // When set, the extra interface is this other dispatch, with dispatch ids of its own, as
    // on an object with several dispinterfaces.
    Microsoft::WRL::ComPtr<IDispatch> extra_interface_dispatch;
    // When set, this dispatch is one interface of that object: asked for IUnknown or
    // IDispatch, it answers with the object's own, as COM's identity rules require.
    IDispatch* owner = nullptr;

    const std::vector<RecordedCall>& Calls() const { return calls_; }
    const std::vector<std::wstring>& AskedNames() const { return asked_names_; }
    // Every interface asked for, in order, IUnknown and IDispatch included.
    const std::vector<IID>& AskedInterfaces() const { return asked_interfaces_; }
    LONG References() const { return static_cast<LONG>(UnknownObject::References()); }

    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void** object) noexcept override;
    HRESULT STDMETHODCALLTYPE GetTypeInfoCount(UINT* count) override;
    HRESULT STDMETHODCALLTYPE GetTypeInfo(UINT, LCID, ITypeInfo** info) override;
    HRESULT STDMETHODCALLTYPE GetIDsOfNames(REFIID, LPOLESTR* names, UINT count, LCID,
                                            DISPID* ids) override;
    HRESULT STDMETHODCALLTYPE Invoke(DISPID member, REFIID, LCID, WORD flags,
                                     DISPPARAMS* parameters, VARIANT* result, EXCEPINFO* exception,
                                     UINT* argument_error) override;

private:
    friend UnknownObject;
    RecordingDispatch() = default;
    ~RecordingDispatch() = default;
    bool Answers(REFIID iid) const { return iid == IID_IDispatch || iid == extra_interface; }

    std::vector<RecordedCall> calls_;
    std::vector<std::wstring> asked_names_;
    std::vector<IID> asked_interfaces_;
};

}  // namespace tolvane::com::testing
