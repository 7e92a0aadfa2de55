// A list's enumerator served over COM as IEnumVARIANT, for clients that walk the list with
// For Each. Each item it gives is a new reference the caller owns, as Item gives one.
// Releasing the last COM reference releases the simulated enumerator.
#pragma once

#include <windows.h>
#include <wrl/client.h>

#include <memory>

#include "host/com/unknown_object.h"
#include "sim/list_enumerator.h"
#include "tools/hostsim/serving/serving_seams.h"

namespace tolvane::hostsim {

class EnumeratorObject final : public com::UnknownObject<EnumeratorObject, IEnumVARIANT> {
public:
    static Microsoft::WRL::ComPtr<IEnumVARIANT> Wrap(
        std::unique_ptr<sim::ListEnumerator> enumerator, const ServingSeams& seams);

    // `fetched` may be null, as VBScript passes it.
    HRESULT STDMETHODCALLTYPE Next(ULONG count, VARIANT* items, ULONG* fetched) override;
    HRESULT STDMETHODCALLTYPE Skip(ULONG count) override;
    HRESULT STDMETHODCALLTYPE Reset() override;
    HRESULT STDMETHODCALLTYPE Clone(IEnumVARIANT** out) override;

private:
    friend UnknownObject;
    EnumeratorObject(std::unique_ptr<sim::ListEnumerator> enumerator, const ServingSeams& seams);
    ~EnumeratorObject() = default;
    static bool Answers(REFIID iid) { return IsEqualIID(iid, IID_IEnumVARIANT); }

    // One method as a call the host answers; each body asks the simulated enumerator under
    // the run record's lock.
    template <typename Body>
    HRESULT Answer(Body body);
    HRESULT Fill(ULONG count, VARIANT* items, ULONG& filled);

    std::unique_ptr<sim::ListEnumerator> enumerator_;
    const ServingSeams& seams_;
};

}  // namespace tolvane::hostsim
