// The arguments of one incoming IDispatch::Invoke as the simulated host's values, in parameter
// order, and the by-reference results handed back into the caller's variants afterwards.
#pragma once

#include <windows.h>

#include <cstdint>
#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "host/automation/value.h"

namespace tolvane::hostsim {

class ReceivedArguments {
public:
    // Reads every argument; a type code that no host parameter has makes it fail.
    explicit ReceivedArguments(DISPPARAMS& parameters);
    ReceivedArguments(const ReceivedArguments&) = delete;
    ReceivedArguments& operator=(const ReceivedArguments&) = delete;

    // The position (from 1) and description of the first argument that could not be read.
    struct Refusal {
        UINT position;
        std::string description;
    };
    const std::optional<Refusal>& refusal() const { return refusal_; }

    const std::vector<automation::Value>& values() const { return values_; }

    // After the call: integers and arrays the host wrote go back into the caller's variants.
    HRESULT HandBack();

private:
    // A 32-bit integer by reference is a LONG in the variant and an int32_t to the host.
    struct IntegerSlot {
        LONG* caller;
        std::int32_t local;
    };
    struct ArraySlot {
        SAFEARRAY** caller;
        automation::DoubleArraySlot local;
    };

    automation::Value Read(VARIANT& variant, UINT position);

    std::deque<IntegerSlot> integers_;  // deques: the values point into these slots
    std::deque<ArraySlot> arrays_;
    std::vector<automation::Value> values_;
    std::optional<Refusal> refusal_;
};

}  // namespace tolvane::hostsim
