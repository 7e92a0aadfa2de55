// The argument list of one IDispatch::Invoke, built from the core's values with their exact
// type codes, and the by-reference results handed back to the caller's variables afterwards.
#pragma once

#include <windows.h>

#include <cstdint>
#include <vector>

#include "host/automation/value.h"
#include "host/com/resource_owners.h"

namespace tolvane::com {

class DispatchArguments {
public:
    // The arguments stand in parameter order and outlive this list.
    explicit DispatchArguments(const std::vector<automation::Value>& arguments);
    DispatchArguments(const DispatchArguments&) = delete;
    DispatchArguments& operator=(const DispatchArguments&) = delete;

    // Fails for a value this program never passes by value (an object reference).
    automation::Status Build();

    DISPPARAMS* Parameters() { return &parameters_; }

    // After the call, whatever its outcome: the host's integers go to the caller's variables
    // and the arrays it placed go to the caller's slots, which own them from here on. A slot
    // the host wrote back as another type, or pointing elsewhere, no longer holds what it was
    // passed: whatever the host left there instead is freed, and the caller's variable keeps
    // what it held.
    void HandBack();

private:
    // A 32-bit integer passed by reference travels in a LONG of our own, copied both ways,
    // since the caller's variable is an int32_t and not a LONG.
    struct IntegerSlot {
        std::int32_t* caller;
        LONG local;
    };
    // The slot the host may place an array in, null on entry.
    struct ArraySlot {
        automation::DoubleArraySlot* caller;
        UniqueSafeArray local;
    };

    // A by-reference argument as it went out: its variant, type code and variable.
    struct PassedReference {
        VARIANT* variant;
        VARTYPE type;
        void* variable;
    };

    automation::Status Place(const automation::Value& value, VARIANT& variant);
    void FreeWhatTheHostLeftInstead();

    const std::vector<automation::Value>& arguments_;
    std::vector<IntegerSlot> integers_;
    std::vector<ArraySlot> arrays_;
    std::vector<PassedReference> references_;
    VariantList variants_;
    DISPPARAMS parameters_{};
};

}  // namespace tolvane::com
