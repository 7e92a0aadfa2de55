// Owners for the Windows resources that COM calls hand out: each frees its resource exactly once,
// on every path. Outside these types nothing calls SysFreeString, VariantClear, SafeArrayDestroy
// or CoTaskMemFree.
#pragma once

#include <windows.h>

#include <utility>
#include <vector>

namespace tolvane::com {

// A handle-like value and the function that frees it.
template <typename T, auto Close>
class UniqueAny {
public:
    UniqueAny() = default;
    explicit UniqueAny(T value) : value_(value) {}
    ~UniqueAny() { reset(); }
    UniqueAny(UniqueAny&& other) noexcept : value_(other.release()) {}
    UniqueAny& operator=(UniqueAny&& other) noexcept {
        reset(other.release());
        return *this;
    }
    UniqueAny(const UniqueAny&) = delete;
    UniqueAny& operator=(const UniqueAny&) = delete;

    T get() const { return value_; }
    explicit operator bool() const { return value_ != T{}; }
    // For out-parameters: frees what is held and lends the slot.
    T* put() {
        reset();
        return &value_;
    }
    T release() { return std::exchange(value_, T{}); }
    void reset(T value = T{}) {
        if (value_ != T{}) Close(value_);
        value_ = value;
    }

private:
    T value_{};
};

using UniqueBstr = UniqueAny<BSTR, &SysFreeString>;
using UniqueSafeArray = UniqueAny<SAFEARRAY*, &SafeArrayDestroy>;

// A struct with the functions that initialise and clear it, used as the struct itself.
template <typename S, auto Init, auto Clear>
class UniqueStruct : public S {
public:
    UniqueStruct() { Init(this); }
    ~UniqueStruct() { Clear(this); }
    UniqueStruct(const UniqueStruct&) = delete;
    UniqueStruct& operator=(const UniqueStruct&) = delete;

    // Hands the content over to the caller, who then owns it; this is left initialised.
    S release() {
        S content = *this;
        Init(this);
        return content;
    }
    void reset() {
        Clear(this);
        Init(this);
    }
};

void ClearExcepInfo(EXCEPINFO* info);
void InitExcepInfo(EXCEPINFO* info);

// Clears a VARIANT as COM's marshaller handed it over from another process. A by-reference
// one then points at a cell that the marshaller allocated from the task allocator, holding what
// the host gave; VariantClear frees neither, so both are freed here, as the marshaller frees its
// own: the array, text, object or VARIANT in the cell, then the cell.
void ClearUnmarshalled(VARIANT* variant);

using UniqueVariant = UniqueStruct<VARIANT, &VariantInit, &VariantClear>;
using UniqueUnmarshalledVariant = UniqueStruct<VARIANT, &VariantInit, &ClearUnmarshalled>;
using UniqueExcepInfo = UniqueStruct<EXCEPINFO, &InitExcepInfo, &ClearExcepInfo>;

// A contiguous run of VARIANTs, as DISPPARAMS wants them, each cleared at the end.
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
    std::size_t size() const { return variants_.size(); }

private:
    std::vector<VARIANT> variants_;
};

}  // namespace tolvane::com
