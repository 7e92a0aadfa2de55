// Incoming DISPPARAMS read by type code. The array of variants holds the arguments in reverse
// order: parameter 1 is its last element.
#include "tools/hostsim/serving/received_arguments.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <optional>
#include <utility>

#include "host/com/resource_owners.h"
#include "host/com/variant_value.h"
#include "sim/simulated_array.h"
#include "tools/hostsim/records/array_print.h"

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

template <typename Number>
Number Stored(const void* data) {
    Number number;
    std::memcpy(&number, data, sizeof number);
    return number;
}

template <typename Integer>
Value Whole(Integer number) {
    if (std::in_range<std::int32_t>(number)) return Value(static_cast<std::int32_t>(number));
    return Value(static_cast<double>(number));
}

// A number of the type, read from where it lies, for a parameter of the type `into`: an integer
// that fits 32 bits as one; a single, a double and a wider integer as a double, which the host's
// checks round or refuse. An unsigned integer of 32 bits is taken for an index by its bits, as
// VariantChangeType converts it to a 32-bit integer (unlike VarI4FromUI4, which refuses one
// beyond 0x7FFFFFFF), and for a double by its value.
std::optional<Value> NumberAt(VARTYPE type, const void* data, sim::ParameterType into) {
    switch (type) {
        case VT_I1:
            return Whole(Stored<signed char>(data));
        case VT_UI1:
            return Whole(Stored<unsigned char>(data));
        case VT_I2:
            return Whole(Stored<std::int16_t>(data));
        case VT_UI2:
            return Whole(Stored<std::uint16_t>(data));
        case VT_I4:
        case VT_INT:
            return Whole(Stored<std::int32_t>(data));
        case VT_UI4:
        case VT_UINT: {
            const auto number = Stored<std::uint32_t>(data);
            if (into == sim::ParameterType::Variant)
                return Value(static_cast<std::int32_t>(number));
            return Whole(number);
        }
        case VT_I8:
            return Whole(Stored<std::int64_t>(data));
        case VT_UI8:
            return Whole(Stored<std::uint64_t>(data));
        case VT_R4:
            return Value(static_cast<double>(Stored<float>(data)));
        case VT_R8:
            return Value(Stored<double>(data));
        default:
            return std::nullopt;
    }
}

// A value by value: a plain one as it is, a number of any other type as NumberAt reads it.
std::optional<Value> ByValue(const VARIANT& variant, sim::ParameterType into) {
    if (auto plain = com::PlainValue(variant)) return plain;
    return NumberAt(V_VT(&variant), &V_UI1(&variant), into);
}

// What an argument for a by-value parameter holds, read through one reference: a value by
// value, a number by reference, or a value by value in the VARIANT a VT_BYREF|VT_VARIANT
// points at. Nothing for anything else.
std::optional<Value> HeldValue(const VARIANT& variant, sim::ParameterType into) {
    const VARTYPE type = V_VT(&variant);
    if ((type & VT_BYREF) == 0) return ByValue(variant, into);
    if (V_BYREF(&variant) == nullptr || (type & VT_ARRAY) != 0) return std::nullopt;
    if (type != (VT_BYREF | VT_VARIANT)) {
        return NumberAt(type & ~VT_BYREF, V_BYREF(&variant), into);
    }
    const VARIANT& held = *V_VARIANTREF(&variant);
    if ((V_VT(&held) & (VT_BYREF | VT_ARRAY)) != 0) return std::nullopt;
    return ByValue(held, into);
}

// The array the caller left in a slot, which the host's checks see only as there.
class CallersArray : public automation::HostArray {
public:
    std::size_t size() const override { return 0; }
};

bool IsByReference(sim::ParameterType parameter) {
    switch (parameter) {
        case sim::ParameterType::Int32Ref:
        case sim::ParameterType::DoubleRef:
        case sim::ParameterType::DoubleArrayRef:
            return true;
        case sim::ParameterType::Variant:
        case sim::ParameterType::Double:
            break;
    }
    return false;
}

}  // namespace

ReceivedArguments::ReceivedArguments(DISPPARAMS& parameters,
                                     std::span<const sim::ParameterType> declared) {
    const UINT count = parameters.cArgs;
    values_.reserve(count);
    for (UINT position = 1; position <= count; ++position) {
        VARIANT& argument = parameters.rgvarg[count - position];
        // One beyond the declared parameters goes on to the index of a default member.
        const sim::ParameterType parameter =
            position <= declared.size() ? declared[position - 1] : sim::ParameterType::Variant;
        std::optional<Value> held;
        if (!IsByReference(parameter)) held = HeldValue(argument, parameter);
        values_.push_back(held ? std::move(*held) : Read(argument));
    }
}

Value ReceivedArguments::Read(VARIANT& variant) {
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
            // The host's checks refuse a slot that holds an array; it is never handed back.
            if (*V_ARRAYREF(&variant) != nullptr) {
                return Value(&occupied_.emplace_back(std::make_unique<CallersArray>()));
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
