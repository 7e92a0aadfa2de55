/*
 * Plays recorded steps in order against a live host, using a table from the record's object
 * numbers to the references held now. A step finds its target in the table, makes its call, and
 * may store the object it gave for later steps. A failure is counted and the replay goes on, so
 * one lost object also makes the later steps that name it count as failures.
 */
#include "tools/hostsim/clients/floor/replay.h"

#include <deque>

#include "host/com/resource_owners.h"

namespace tolvane::floor {

using com::UniqueExcepInfo;
using com::UniqueSafeArray;
using com::UniqueVariant;
using com::VariantList;
using Microsoft::WRL::ComPtr;

namespace {

// The variables of one call's by-reference arguments, at addresses that stay put.
struct CallVariables {
    // Deques, because adding at the end leaves earlier elements where they are; a growing vector
    // would move them and leave earlier arguments pointing at freed memory.
    std::deque<LONG> integers;
    std::deque<double> doubles;
    std::deque<UniqueSafeArray> arrays;
};

// The argument as the program passed it; false for a type the host's members never take.
bool Place(const Argument& argument, VARIANT& variant, CallVariables& variables) {
    V_VT(&variant) = argument.type;
    switch (argument.type) {
        case VT_I2:
            V_I2(&variant) = static_cast<SHORT>(argument.number);
            return true;
        case VT_I4:
            V_I4(&variant) = static_cast<LONG>(argument.number);
            return true;
        case VT_R8:
            V_R8(&variant) = argument.number;
            return true;
        case VT_BOOL:
            // VARIANT_TRUE is -1, so the recorded 1 cannot be stored as it is.
            V_BOOL(&variant) = argument.number != 0 ? VARIANT_TRUE : VARIANT_FALSE;
            return true;
        case VT_BSTR:
            V_BSTR(&variant) = SysAllocString(argument.text.c_str());
            return V_BSTR(&variant) != nullptr;
        case VT_BYREF | VT_I4:
            V_I4REF(&variant) =
                &variables.integers.emplace_back(static_cast<LONG>(argument.number));
            return true;
        case VT_BYREF | VT_R8:
            V_R8REF(&variant) = &variables.doubles.emplace_back(argument.number);
            return true;
        case VT_BYREF | VT_ARRAY | VT_R8:
            V_ARRAYREF(&variant) = variables.arrays.emplace_back().put();
            return true;
        default:
            // Resets the type set above, so that the variant does not claim a value it was never
            // given.
            V_VT(&variant) = VT_EMPTY;
            return false;
    }
}

}  // namespace

Replay::Replay(ComPtr<IDispatch> application) { objects_[1] = std::move(application); }

void Replay::Run(const std::vector<Step>& steps) {
    for (const Step& step : steps) Take(step);
}

void Replay::Take(const Step& step) {
    // Handled before the lookup: releasing a number that is not held does nothing and counts as no
    // failure.
    if (step.kind == Step::Kind::Freed) {
        objects_.erase(step.object);
        return;
    }
    // An unknown number gets a null entry here, and so fails the check below like an object that
    // was never obtained.
    IDispatch* target = objects_[step.object].Get();
    if (target == nullptr) {
        ++failures_;
        return;
    }
    HRESULT status = S_OK;
    switch (step.kind) {
        case Step::Kind::Invoke:
            status = Invoke(*target, step);
            break;
        case Step::Kind::Names: {
            LPOLESTR names[] = {const_cast<LPOLESTR>(step.name.c_str())};
            DISPID member = DISPID_UNKNOWN;
            // Only the status counts: the member found is dropped, since Invoke steps carry their
            // own recorded number.
            status = target->GetIDsOfNames(IID_NULL, names, 1, LOCALE_USER_DEFAULT, &member);
            break;
        }
        case Step::Kind::Query: {
            ComPtr<IDispatch> typed;
            status =
                target->QueryInterface(step.iid, reinterpret_cast<void**>(typed.GetAddressOf()));
            // After a failed query this stores null.
            objects_[step.result] = std::move(typed);
            break;
        }
        case Step::Kind::Freed:
            break;
    }
    if (FAILED(status)) ++failures_;
}

HRESULT Replay::Invoke(IDispatch& target, const Step& step) {
    // Declared before the arguments so that it is destroyed after them, as they point into it.
    CallVariables variables;
    VariantList arguments(step.arguments.size());
    const std::size_t count = step.arguments.size();
    // With three arguments, position 0 goes to slot 2 and position 2 to slot 0.
    for (std::size_t position = 0; position < count; ++position) {
        // The last argument comes first.
        if (!Place(step.arguments[position], arguments[count - 1 - position], variables)) {
            return E_INVALIDARG;
        }
    }
    DISPPARAMS parameters{arguments.data(), nullptr, static_cast<UINT>(count), 0};
    UniqueVariant result;
    UniqueExcepInfo exception;
    UINT argument_error = 0;
    const HRESULT status = target.Invoke(step.member, IID_NULL, LOCALE_USER_DEFAULT, step.flags,
                                         &parameters, &result, &exception, &argument_error);
    if (step.result != 0) {
        // The table takes its own reference, so the object outlives this call's result; a result
        // of another type is stored as null.
        objects_[step.result] = V_VT(&result) == VT_DISPATCH ? V_DISPATCH(&result) : nullptr;
    }
    return status;
}

}  // namespace tolvane::floor
