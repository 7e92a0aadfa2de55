// An item that fails stops Next there: the items before it are given and counted, and the
// failure comes as a bare HRESULT, since IEnumVARIANT has no EXCEPINFO.
#include "tools/hostsim/serving/enumerator_object.h"

#include <utility>

#include "tools/hostsim/serving/dispatch_object.h"
#include "tools/hostsim/serving/guarded_call.h"

namespace tolvane::hostsim {

using Microsoft::WRL::ComPtr;

Microsoft::WRL::ComPtr<IEnumVARIANT> EnumeratorObject::Wrap(
    std::unique_ptr<sim::ListEnumerator> enumerator, const ServingSeams& seams) {
    return com::AdoptNew<IEnumVARIANT>(new EnumeratorObject(std::move(enumerator), seams));
}

EnumeratorObject::EnumeratorObject(std::unique_ptr<sim::ListEnumerator> enumerator,
                                   const ServingSeams& seams)
    : enumerator_(std::move(enumerator)), seams_(seams) {}

template <typename Body>
HRESULT EnumeratorObject::Answer(Body body) {
    // The hook runs after the body and inside the guard: a failing HRESULT still counts as an
    // answered call, while an exception skips the hook and becomes an HRESULT.
    return Guarded([&] {
        const HRESULT answer = body();
        if (seams_.call_answered) seams_.call_answered();
        return answer;
    });
}

HRESULT EnumeratorObject::Next(ULONG count, VARIANT* items, ULONG* fetched) {
    ULONG filled = 0;
    // A null array is refused before the enumerator is asked, unless count is 0. The counter lives
    // outside the guarded body, so fetched is right even when Fill fails or throws midway.
    const HRESULT answer = items == nullptr && count > 0
                               ? E_POINTER
                               : Answer([&] { return Fill(count, items, filled); });
    if (fetched != nullptr) *fetched = filled;
    return answer;
}

HRESULT EnumeratorObject::Fill(ULONG count, VARIANT* items, ULONG& filled) {
    sim::EnumeratedItems given = seams_.record.HostCall([&] { return enumerator_->Next(count); });
    for (automation::Value& item : given.items) {
        // The index moves on only once a value is placed, so filled counts just the items the
        // caller now owns. Asked for three and given two without a failure, it ends at 2 and the
        // answer is S_FALSE.
        const HRESULT placed = PlaceValue(std::move(item), items[filled], seams_);
        if (FAILED(placed)) return placed;
        ++filled;
    }
    if (given.failure) {
        // A failure whose number is a success code, such as 0, would read as success to the
        // caller, so it becomes E_FAIL.
        return FAILED(given.failure->number) ? given.failure->number : E_FAIL;
    }
    return filled == count ? S_OK : S_FALSE;
}

HRESULT EnumeratorObject::Skip(ULONG count) {
    return Answer([&] {
        return seams_.record.HostCall([&] { return enumerator_->Skip(count); }) ? S_OK : S_FALSE;
    });
}

HRESULT EnumeratorObject::Reset() {
    return Answer([&] {
        seams_.record.HostCall([&] { enumerator_->Reset(); });
        return S_OK;
    });
}

HRESULT EnumeratorObject::Clone(IEnumVARIANT** out) {
    if (out == nullptr) return E_POINTER;
    *out = nullptr;
    return Answer([&] {
        // The caller's pointer is already null here, so an exception while cloning leaves null
        // behind.
        auto clone = seams_.record.HostCall([&] { return enumerator_->Clone(); });
        *out = Wrap(std::move(clone), seams_).Detach();
        return S_OK;
    });
}

}  // namespace tolvane::hostsim
