// Incoming DISPPARAMS read by type code. The array of variants holds the arguments in reverse
// order: parameter 1 is its last element.
#include "tools/hostsim/received_arguments.h"

#include <algorithm>
#include <cstdio>
#include <optional>

#include "host/com/resource_owners.h"
#include "host/com/variant_value.h"
#include "sim/simulated_array.h"
#include "tools/hostsim/array_print.h"

namespace tolvane::hostsim {

using automation::Value;

namespace {
// The elements of an array the host placed; zeros where the array does not show them.
std::vector<double> ElementsOf(const automation::HostArray& placed) {
    if (const auto* simulated = dynamic_cast<const sim::SimulatedArray*>(&placed)) {
        return simulated->Values();
    }
    return std::vector<double>(placed.size());
}

// A SAFEARRAY of doubles holding the elements.
com::UniqueSafeArray ArrayOf(const std::vector<double>& elements) {
    com::UniqueSafeArray array(
        SafeArrayCreateVector(VT_R8, 0, static_cast<ULONG>(elements.size())));
    if (!array || elements.empty()) return array;
    double* data = nullptr;
    if (FAILED(SafeArrayAccessData(array.get(), reinterpret_cast<void**>(&data)))) {
        return com::UniqueSafeArray();
    }
    std::copy(elements.begin(), elements.end(), data);
    SafeArrayUnaccessData(array.get());
    return array;
}

}  // namespace

ReceivedArguments::ReceivedArguments(DISPPARAMS& parameters, std::optional<UINT> host_input)
    : host_input_(host_input) {
    const UINT count = parameters.cArgs;
    values_.reserve(count);
    for (UINT position = 1; position <= count && !refusal_; ++position) {
        values_.push_back(Read(parameters.rgvarg[count - position], position));
    }
}

void ReceivedArguments::CheckFresh(double value, UINT position, const char* what) {
    if (value == 0 || position == host_input_) return;
    char held[32];
    std::snprintf(held, sizeof held, "%.17g", value);
    unclean_.push_back(
        {position, std::string(what) + " by reference holding " + held + " on entry, not 0"});
}

Value ReceivedArguments::Read(VARIANT& variant, UINT position) {
    if (auto plain = com::PlainValue(variant)) return std::move(*plain);
    switch (V_VT(&variant)) {
        case VT_BYREF | VT_I4: {
            IntegerSlot& slot = integers_.emplace_back(IntegerSlot{V_I4REF(&variant), 0});
            slot.local = static_cast<std::int32_t>(*slot.caller);
            CheckFresh(slot.local, position, "a 32-bit integer");
            return Value(&slot.local);
        }
        case VT_BYREF | VT_R8:
            CheckFresh(*V_R8REF(&variant), position, "a double");
            return Value(V_R8REF(&variant));
        case VT_BYREF | VT_ARRAY | VT_R8:
            if (*V_ARRAYREF(&variant) != nullptr) {
                refusal_ = Problem{position,
                                   "an array of doubles by reference that is not "
                                   "empty on entry"};
                return Value();
            }
            return Value(&arrays_.emplace_back(ArraySlot{V_ARRAYREF(&variant), nullptr}).local);
        default:
            // Held by its type code alone: the host's argument rules take it or refuse it.
            return Value(automation::OtherValue{V_VT(&variant)});
    }
}

HRESULT ReceivedArguments::HandBack(RunRecord& record) {
    for (IntegerSlot& slot : integers_) *slot.caller = slot.local;
    HRESULT result = S_OK;
    for (ArraySlot& slot : arrays_) {
        if (!slot.local) continue;
        std::vector<double> elements = ElementsOf(*slot.local);
        com::UniqueSafeArray array = ArrayOf(elements);
        slot.local.reset();  // the caller receives a copy of its own
        if (!array) {
            result = E_OUTOFMEMORY;
            continue;
        }
        std::optional<ArrayPrint> print = PrintOf(array.get());
        *slot.caller = array.release();
        if (print) record.ArrayHanded(std::move(*print));
    }
    return result;
}

}  // namespace tolvane::hostsim
