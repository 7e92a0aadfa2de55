// The arguments of one incoming IDispatch::Invoke as the simulated host's values, in parameter
// order, and the by-reference results handed back into the caller's variants afterwards.
#pragma once

#include <windows.h>

#include <cstdint>
#include <deque>
#include <span>
#include <vector>

#include "host/automation/value.h"
#include "sim/argument_rules.h"
#include "tools/hostsim/records/run_record.h"

namespace tolvane::hostsim {

class ReceivedArguments {
public:
    // Reads every argument for the parameter that the member declares at its place (`declared`,
    // the first first; an argument beyond them is handed on to the default member of the
    // member's result, whose parameter is an index). An argument for a by-reference parameter
    // comes as it is, a number there being a variable for the host to write, which the host's
    // checks ask to hold 0; an array slot that holds an array comes as a slot holding one of the
    // host's arrays, which the host's checks refuse, and is never written. An argument for any
    // other parameter is read through: a number of any integer or real type, by value, by
    // reference or in the VARIANT that a VT_BYREF|VT_VARIANT points at, comes as its value,
    // which the host's own checks convert; an unsigned 32-bit integer for an index comes by its
    // bits, as VariantChangeType takes it. An argument of a type the program's values do not
    // model comes by its type code alone.
    ReceivedArguments(DISPPARAMS& parameters, std::span<const sim::ParameterType> declared);
    ReceivedArguments(const ReceivedArguments&) = delete;
    ReceivedArguments& operator=(const ReceivedArguments&) = delete;

    const std::vector<automation::Value>& Values() const { return values_; }

    // After the call: integers and arrays the host wrote go back into the caller's variants,
    // each array counted as held by the program until it destroys it.
    HRESULT HandBack(RunRecord& record);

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

    automation::Value Read(VARIANT& variant);

    std::deque<IntegerSlot> integers_;  // deques: the values point into these slots
    std::deque<ArraySlot> arrays_;
    std::deque<automation::DoubleArraySlot> occupied_;  // slots that held an array on entry
    std::vector<automation::Value> values_;
};

}  // namespace tolvane::hostsim
