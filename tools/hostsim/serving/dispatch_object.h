// One simulated host object served over COM: IDispatch on top of the object's own calls by
// dispatch id and by name, and its interface queries. Releasing the last COM reference
// releases the simulated reference, so the host's count shows what the program still holds.
#pragma once

#include <windows.h>
#include <wrl/client.h>

#include <cstdint>

#include "host/automation/object.h"
#include "host/automation/value.h"
#include "host/com/unknown_object.h"
#include "tools/hostsim/serving/serving_seams.h"

namespace tolvane::hostsim {

class DispatchObject final : public com::UnknownObject<DispatchObject, IDispatch> {
public:
    // A new COM object for the reference; null for an empty one.
    static Microsoft::WRL::ComPtr<IDispatch> Wrap(automation::ObjectRef object,
                                                  const ServingSeams& seams);

    // A host interface is another object, wrapping the simulated object's own answer.
    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void** out) noexcept override;

    HRESULT STDMETHODCALLTYPE GetTypeInfoCount(UINT* count) override;
    HRESULT STDMETHODCALLTYPE GetTypeInfo(UINT index, LCID locale, ITypeInfo** info) override;
    HRESULT STDMETHODCALLTYPE GetIDsOfNames(REFIID, LPOLESTR* names, UINT count, LCID locale,
                                            DISPID* ids) override;
    HRESULT STDMETHODCALLTYPE Invoke(DISPID member, REFIID, LCID locale, WORD flags,
                                     DISPPARAMS* parameters, VARIANT* result, EXCEPINFO* exception,
                                     UINT* argument_error) override;

private:
    friend UnknownObject;
    DispatchObject(automation::ObjectRef object, const ServingSeams& seams);
    ~DispatchObject();
    static bool Answers(REFIID iid) { return IsEqualIID(iid, IID_IDispatch); }

    HRESULT QueryHostInterface(REFIID iid, void** out);
    HRESULT MemberId(const wchar_t* name, DISPID* id);
    HRESULT Call(DISPID member, WORD flags, DISPPARAMS& parameters, VARIANT* result,
                 EXCEPINFO* exception, UINT* argument_error);
    HRESULT PlaceResult(automation::Value value, VARIANT* result);

    automation::ObjectRef object_;
    const ServingSeams& seams_;
    const std::uint64_t number_;  // in the record of calls; 0 when none is kept
};

// A value of the host's into a VARIANT that the caller then owns: a call's result, or an item a
// list's enumerator gives.
HRESULT PlaceValue(automation::Value value, VARIANT& placed, const ServingSeams& seams);

}  // namespace tolvane::hostsim
