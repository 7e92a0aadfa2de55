// Between automation VARIANTs and the core's values: the plain values that any call passes both
// ways, and the result of a call made from here.
#pragma once

#include <windows.h>

#include <optional>

#include "host/automation/value.h"
#include "host/com/resource_owners.h"

namespace tolvane::com {

// The values that both ends of a call pass as they are: empty, 16- and 32-bit integers,
// doubles, booleans and texts (as UTF-8). Nothing for any other type code.
std::optional<automation::Value> PlainValue(const VARIANT& variant);

// Puts a plain value into an empty VARIANT: S_OK, or E_OUTOFMEMORY when a text cannot be
// copied. Nothing, with the VARIANT left empty, for any other value.
std::optional<HRESULT> PlacePlainValue(const automation::Value& value, VARIANT& variant);

// Texts become UTF-8, interface pointers object references (an IUnknown asked for its
// IDispatch); other numeric types are converted to a 32-bit integer or a double, a value by
// reference is read through, and any other type is kept as its type code. The VARIANT stays
// with its owner, who clears it.
automation::Outcome<automation::Value> ToValue(VARIANT& result);

}  // namespace tolvane::com
