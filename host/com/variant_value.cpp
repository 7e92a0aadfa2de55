// VARIANT results to values: the type tag is checked before the content is read.
#include "host/com/variant_value.h"

#include "host/com/com_object.h"
#include "host/com/dispatch_failure.h"
#include "platform/win32/wide_text.h"

namespace tolvane::com {

using automation::Outcome;
using automation::Value;

namespace {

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

bool IsReal(VARTYPE type) { return type == VT_R4 || type == VT_CY || type == VT_DECIMAL; }

// A number of a type the core does not model, as the nearest type it does.
Outcome<Value> Converted(VARIANT& result, VARTYPE target) {
    UniqueVariant converted;
    const HRESULT status = VariantChangeType(&converted, &result, 0, target);
    if (FAILED(status)) return HresultFailure(status);
    return ToValue(converted);
}

Outcome<Value> ObjectValue(IUnknown* unknown) {
    auto object = WrapUnknown(unknown);
    if (!object) return object.failure();
    return Value(std::move(object).value());
}

}  // namespace

Outcome<Value> ToValue(UniqueVariant& result) {
    const VARTYPE type = V_VT(&result);
    switch (type) {
        case VT_EMPTY:
            return Value();
        case VT_I2:
            return Value(static_cast<std::int16_t>(V_I2(&result)));
        case VT_I4:
            return Value(static_cast<std::int32_t>(V_I4(&result)));
        case VT_R8:
            return Value(V_R8(&result));
        case VT_BOOL:
            return Value(V_BOOL(&result) != VARIANT_FALSE);
        case VT_BSTR: {
            const BSTR text = V_BSTR(&result);
            return Value(win32::Narrow(text, text ? SysStringLen(text) : 0));
        }
        case VT_DISPATCH:
            return ObjectValue(V_DISPATCH(&result));
        case VT_UNKNOWN:
            return ObjectValue(V_UNKNOWN(&result));
        default:
            break;
    }
    if (IsInteger(type)) return Converted(result, VT_I4);
    if (IsReal(type)) return Converted(result, VT_R8);
    return HresultFailure(DISP_E_TYPEMISMATCH);
}

}  // namespace tolvane::com
