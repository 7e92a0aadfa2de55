// Building DISPPARAMS: every argument in a VARIANT of its own type code, in reverse order.
#include "host/com/dispatch_arguments.h"

#include "host/automation/failure_numbers.h"
#include "host/com/com_host_array.h"
#include "host/com/variant_value.h"

namespace tolvane::com {

using automation::Failure;
using automation::Status;
using automation::Value;
using automation::VarType;
namespace failure_numbers = automation::failure_numbers;

DispatchArguments::DispatchArguments(const std::vector<Value>& arguments)
    : arguments_(arguments), variants_(arguments.size()) {
    // The VARIANTs point into these slots, so they must never move once placed.
    integers_.reserve(arguments.size());
    arrays_.reserve(arguments.size());
}

Status DispatchArguments::Build() {
    // IDispatch::Invoke takes its arguments last first: rgvarg[0] is the last parameter.
    const std::size_t count = arguments_.size();
    for (std::size_t position = 0; position < count; ++position) {
        VARIANT& variant = variants_[count - 1 - position];
        const Status placed = Place(arguments_[position], variant);
        if (!placed) return placed;
        if ((V_VT(&variant) & VT_BYREF) != 0) {
            references_.push_back({&variant, V_VT(&variant), V_BYREF(&variant)});
        }
    }
    parameters_.rgvarg = count == 0 ? nullptr : variants_.data();
    parameters_.cArgs = static_cast<UINT>(count);
    return {};
}

Status DispatchArguments::Place(const Value& value, VARIANT& variant) {
    if (const auto placed = PlacePlainValue(value, variant)) {
        if (FAILED(*placed)) return Failure{static_cast<std::int32_t>(*placed), {}};
        return {};
    }
    switch (value.type()) {
        case VarType::Int32Ref: {
            std::int32_t* const caller = value.as<std::int32_t*>();
            integers_.push_back({caller, *caller});
            V_VT(&variant) = VT_BYREF | VT_I4;
            V_I4REF(&variant) = &integers_.back().local;
            return {};
        }
        case VarType::DoubleRef:
            V_VT(&variant) = VT_BYREF | VT_R8;
            V_R8REF(&variant) = value.as<double*>();
            return {};
        case VarType::DoubleArrayRef:
            arrays_.push_back({value.as<automation::DoubleArraySlot*>(), UniqueSafeArray()});
            V_VT(&variant) = VT_BYREF | VT_ARRAY | VT_R8;
            V_ARRAYREF(&variant) = arrays_.back().local.put();
            return {};
        default:
            break;
    }
    return Failure{failure_numbers::kTypeMismatch, {}};
}

// Across processes the marshaller writes the host's value into the variable passed when the
// host keeps the type, and otherwise leaves a cell of its own in the slot.
void DispatchArguments::FreeWhatTheHostLeftInstead() {
    for (const PassedReference& passed : references_) {
        VARIANT& slot = *passed.variant;
        if (V_VT(&slot) == passed.type && V_BYREF(&slot) == passed.variable) continue;
        ClearUnmarshalled(&slot);
    }
}

void DispatchArguments::HandBack() {
    FreeWhatTheHostLeftInstead();
    for (IntegerSlot& slot : integers_) *slot.caller = slot.local;
    for (ArraySlot& slot : arrays_) {
        if (slot.local) *slot.caller = std::make_unique<ComHostArray>(std::move(slot.local));
    }
}

}  // namespace tolvane::com
