// VARIANTs read by their type tag, which is checked before the content is read.
#include "host/com/variant_value.h"

#include "host/com/com_object.h"
#include "host/com/dispatch_failure.h"
#include "windows/wide_text.h"

namespace tolvane::com {

using automation::Outcome;
using automation::Value;
using automation::VarType;

namespace {

// VT_I2 and VT_I4 are absent because `ToValue` has already taken them through `PlainValue`.
bool IsInteger(VARTYPE type) {
    switch (type) {
        case VT_I1:
        case VT_UI1:
        case VT_UI2:
        case VT_UI4:
        case VT_I8:
        case VT_UI8:
        case VT_INT:
        case VT_UINT:
            return true;
        default:
            return false;
    }
}

// VT_R8 is plain and never gets this far. A VT_DECIMAL with more digits than a double holds is
// rounded by the conversion.
bool IsReal(VARTYPE type) { return type == VT_R4 || type == VT_CY || type == VT_DECIMAL; }

// A number of a type the core does not model, as the nearest type it does.
Outcome<Value> Converted(VARIANT& result, VARTYPE target) {
    UniqueVariant converted;
    // A number outside the target's range fails here instead of wrapping: a VT_UI4 of 3000000000
    // does not fit VT_I4 and comes back as a failure. On success the copy is VT_I4 or VT_R8, so
    // the nested `ToValue` ends in `PlainValue`.
    const HRESULT status = VariantChangeType(&converted, &result, 0, target);
    if (FAILED(status)) return HresultFailure(status);
    return ToValue(converted);
}

// What a by-reference result points at, as automation clients read it. An array is never read
// and keeps its type code, as any array does.
Outcome<Value> ValueReadThrough(VARIANT& result) {
    UniqueVariant pointed_at;
    // The copy no longer carries VT_BYREF, so the nested `ToValue` cannot come back here. It is
    // cleared on return, and the caller's VARIANT is left as it was.
    const HRESULT status = VariantCopyInd(&pointed_at, &result);
    if (FAILED(status)) return HresultFailure(status);
    return ToValue(pointed_at);
}

Outcome<Value> ObjectValue(IUnknown* unknown) {
    auto object = WrapUnknown(unknown);
    if (!object) return object.failure();
    return Value(std::move(object).value());
}

}  // namespace

std::optional<Value> PlainValue(const VARIANT& variant) {
    switch (V_VT(&variant)) {
        case VT_EMPTY:
            return Value();
        case VT_I2:
            return Value(static_cast<std::int16_t>(V_I2(&variant)));
        case VT_I4:
            return Value(static_cast<std::int32_t>(V_I4(&variant)));
        case VT_R8:
            return Value(V_R8(&variant));
        case VT_BOOL:
            // Any nonzero content counts as true, so a 1 is read like the usual -1 of
            // VARIANT_TRUE.
            return Value(V_BOOL(&variant) != VARIANT_FALSE);
        case VT_BSTR: {
            const BSTR text = V_BSTR(&variant);
            // A null BSTR is a valid empty text. The length comes from the BSTR itself, so a NUL
            // inside the text does not end it.
            return Value(win32::Narrow(text, text ? SysStringLen(text) : 0));
        }
        default:
            return std::nullopt;
    }
}

// The VARIANT is overwritten without being cleared, so content it already held would leak; an
// Empty value relies on it being VT_EMPTY beforehand. A text's BSTR belongs to the VARIANT
// afterwards.
std::optional<HRESULT> PlacePlainValue(const Value& value, VARIANT& variant) {
    switch (value.type()) {
        case VarType::Empty:
            return S_OK;
        case VarType::Int16:
            V_VT(&variant) = VT_I2;
            V_I2(&variant) = value.as<std::int16_t>();
            return S_OK;
        case VarType::Int32:
            V_VT(&variant) = VT_I4;
            V_I4(&variant) = value.as<std::int32_t>();
            return S_OK;
        case VarType::Double:
            V_VT(&variant) = VT_R8;
            V_R8(&variant) = value.as<double>();
            return S_OK;
        case VarType::Boolean:
            V_VT(&variant) = VT_BOOL;
            V_BOOL(&variant) = value.as<bool>() ? VARIANT_TRUE : VARIANT_FALSE;
            return S_OK;
        case VarType::Text: {
            const std::wstring text = win32::Widen(value.as<std::string>());
            const BSTR copy = SysAllocStringLen(text.data(), static_cast<UINT>(text.size()));
            // The tag is set only once the copy exists, so after a failure the VARIANT is still
            // empty and can be cleared. An empty text still gets a BSTR of length zero, not null.
            if (copy == nullptr) return E_OUTOFMEMORY;
            V_VT(&variant) = VT_BSTR;
            V_BSTR(&variant) = copy;
            return S_OK;
        }
        default:
            return std::nullopt;
    }
}

Outcome<Value> ToValue(VARIANT& result) {
    if (auto plain = PlainValue(result)) return std::move(*plain);
    const VARTYPE type = V_VT(&result);
    // VT_BYREF is a bit beside the type, so `PlainValue` does not match such a result. An array by
    // reference, such as VT_BYREF | VT_ARRAY | VT_R8 (0x6005), skips this branch and the ones
    // below and ends as an `OtherValue` with its full code.
    if ((type & VT_BYREF) != 0 && (type & VT_ARRAY) == 0) return ValueReadThrough(result);
    if (type == VT_DISPATCH) return Value(WrapDispatch(V_DISPATCH(&result)));
    if (type == VT_UNKNOWN) return ObjectValue(V_UNKNOWN(&result));
    if (IsInteger(type)) return Converted(result, VT_I4);
    if (IsReal(type)) return Converted(result, VT_R8);
    return Value(automation::OtherValue{type});
}

}  // namespace tolvane::com
