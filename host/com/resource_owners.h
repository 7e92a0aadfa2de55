// Owners for the resources that COM calls hand out, built on the templates of the owner kit
// (windows/unique_owners.h): each frees its resource exactly once, on every path. Outside these
// types nothing calls SysFreeString, VariantClear, SafeArrayDestroy or CoTaskMemFree, nor puts
// back the message filter that one of ours replaced.
#pragma once

#include <windows.h>
#include <wrl/client.h>

#include <vector>

#include "windows/unique_owners.h"

namespace tolvane::com {

using UniqueBstr = windows::UniqueAny<BSTR, &SysFreeString>;
using UniqueSafeArray = windows::UniqueAny<SAFEARRAY*, &SafeArrayDestroy>;

void ClearExcepInfo(EXCEPINFO* info);
void InitExcepInfo(EXCEPINFO* info);

// Clears a VARIANT as COM's marshaller handed it over from another process. A by-reference
// one then points at a cell that the marshaller allocated from the task allocator, holding what
// the host gave; VariantClear frees neither, so both are freed here, as the marshaller frees its
// own: the array, text, object or VARIANT in the cell, then the cell.
void ClearUnmarshalled(VARIANT* variant);

// Puts `before` (none included) back as this thread's message filter in place of `ours`, and
// drops the reference to ours that the exchange hands back.
void RestoreMessageFilter(const Microsoft::WRL::ComPtr<IMessageFilter>& before,
                          IMessageFilter* ours);

using UniqueVariant = windows::UniqueStruct<VARIANT, &VariantInit, &VariantClear>;
using UniqueUnmarshalledVariant = windows::UniqueStruct<VARIANT, &VariantInit, &ClearUnmarshalled>;
using UniqueExcepInfo = windows::UniqueStruct<EXCEPINFO, &InitExcepInfo, &ClearExcepInfo>;
// A message filter in place on this thread, the one before it put back at the end (made by
// RegisterMessageFilter).
using UniqueMessageFilter =
    windows::UniqueWith<IMessageFilter*, Microsoft::WRL::ComPtr<IMessageFilter>,
                        &RestoreMessageFilter>;

// Puts `filter` in place on this thread until the owner ends; owns nothing, and leaves the
// filter before in place, when there is no filter or COM refuses it.
UniqueMessageFilter RegisterMessageFilter(IMessageFilter* filter);

// A contiguous run of VARIANTs, as DISPPARAMS wants them, each cleared at the end. Not a vector
// of UniqueVariant: DISPPARAMS walks the run through a VARIANT*, and walking an array of a
// derived type through a pointer to its base is undefined in C++, however equal their sizes.
class VariantList {
public:
    explicit VariantList(std::size_t count) : variants_(count) {
        for (VARIANT& variant : variants_) VariantInit(&variant);
    }
    ~VariantList() {
        for (VARIANT& variant : variants_) VariantClear(&variant);
    }
    VariantList(const VariantList&) = delete;
    VariantList& operator=(const VariantList&) = delete;

    VARIANT& operator[](std::size_t index) { return variants_[index]; }
    VARIANT* data() { return variants_.data(); }

private:
    std::vector<VARIANT> variants_;
};

}  // namespace tolvane::com
