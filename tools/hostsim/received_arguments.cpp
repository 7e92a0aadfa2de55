// Incoming DISPPARAMS read by type code. The array of variants holds the arguments in reverse
// order: parameter 1 is its last element.
#include "tools/hostsim/received_arguments.h"

#include <algorithm>
#include <cstdio>

#include "host/com/variant_value.h"
#include "sim/simulated_array.h"
#include "tools/hostsim/win32_owners.h"

namespace tolvane::hostsim {

using automation::Value;

namespace {
std::string TypeCodeText(VARTYPE type) {
    char text[16];
    std::snprintf(text, sizeof text, "0x%04X", static_cast<unsigned>(type));
    return text;
}
// A SAFEARRAY of the host's doubles; zeros where the array does not show its elements.
UniqueSafeArray CopyOf(const automation::HostArray& placed) {
    const auto size = static_cast<ULONG>(placed.size());
    UniqueSafeArray array(SafeArrayCreateVector(VT_R8, 0, size));
    const auto* simulated = dynamic_cast<const sim::SimulatedArray*>(&placed);
    if (!array || simulated == nullptr || size == 0) return array;
    double* elements = nullptr;
    if (FAILED(SafeArrayAccessData(array.get(), reinterpret_cast<void**>(&elements)))) {
        return UniqueSafeArray();
    }
    std::copy(simulated->values().begin(), simulated->values().end(), elements);
    SafeArrayUnaccessData(array.get());
    return array;
}

}  // namespace

ReceivedArguments::ReceivedArguments(DISPPARAMS& parameters) {
    const UINT count = parameters.cArgs;
    values_.reserve(count);
    for (UINT position = 1; position <= count && !refusal_; ++position) {
        values_.push_back(Read(parameters.rgvarg[count - position], position));
    }
}

Value ReceivedArguments::Read(VARIANT& variant, UINT position) {
    if (auto plain = com::PlainValue(variant)) return std::move(*plain);
    switch (V_VT(&variant)) {
        case VT_BYREF | VT_I4: {
            IntegerSlot& slot = integers_.emplace_back(IntegerSlot{V_I4REF(&variant), 0});
            slot.local = static_cast<std::int32_t>(*slot.caller);
            return Value(&slot.local);
        }
        case VT_BYREF | VT_R8:
            return Value(V_R8REF(&variant));
        case VT_BYREF | VT_ARRAY | VT_R8:
            if (*V_ARRAYREF(&variant) != nullptr) {
                refusal_ = Refusal{position,
                                   "an array of doubles by reference that is not "
                                   "empty on entry"};
                return Value();
            }
            return Value(&arrays_.emplace_back(ArraySlot{V_ARRAYREF(&variant), nullptr}).local);
        default:
            refusal_ = Refusal{position, "type code " + TypeCodeText(V_VT(&variant)) +
                                             ", which no host parameter has"};
            return Value();
    }
}

HRESULT ReceivedArguments::HandBack() {
    for (IntegerSlot& slot : integers_) *slot.caller = slot.local;
    HRESULT result = S_OK;
    for (ArraySlot& slot : arrays_) {
        if (!slot.local) continue;
        UniqueSafeArray array = CopyOf(*slot.local);
        slot.local.reset();  // the caller receives a copy of its own
        if (!array) {
            result = E_OUTOFMEMORY;
            continue;
        }
        *slot.caller = array.release();
    }
    return result;
}

}  // namespace tolvane::hostsim
