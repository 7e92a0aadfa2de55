// A number as other clients send it: every integer and real type, by value, by reference and in
// the VARIANT that a VT_BYREF|VT_VARIANT points at (as VBScript passes a variable), read by
// hostsim at the COM boundary and converted by the simulated host, must come out as Wine's own
// VariantChangeType makes it: for an index, to a 32-bit integer, the same number or the same
// refusal; for a double by value, the same double.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <functional>
#include <span>
#include <string>
#include <variant>
#include <vector>

#include "host/com/resource_owners.h"
#include "sim/argument_rules.h"
#include "sim/call_check.h"
#include "tools/hostsim/serving/received_arguments.h"

namespace tolvane::hostsim::testing {
namespace {

std::string Refused(HRESULT result) {
    char text[32];
    std::snprintf(text, sizeof text, "refused 0x%08lX", static_cast<unsigned long>(result));
    return text;
}

// The index Wine's conversion gives, or its refusal.
std::string ConvertedByWine(VARIANT& argument) {
    com::UniqueVariant converted;
    const HRESULT result = VariantChangeType(&converted, &argument, 0, VT_I4);
    if (FAILED(result)) return Refused(result);
    return std::to_string(V_I4(&converted));
}

// A double in full.
std::string Digits(double number) {
    char text[32];
    std::snprintf(text, sizeof text, "%.17g", number);
    return text;
}

// The double Wine's conversion gives.
std::string DoubleByWine(VARIANT& argument) {
    com::UniqueVariant converted;
    const HRESULT result = VariantChangeType(&converted, &argument, 0, VT_R8);
    if (FAILED(result)) return Refused(result);
    return Digits(V_R8(&converted));
}

// The index the simulated host takes from the argument of an `Item`, or its refusal.
std::string TakenBySimulatedHost(VARIANT& argument) {
    constexpr sim::ParameterType kIndex[] = {sim::ParameterType::Variant};
    DISPPARAMS parameters{&argument, nullptr, 1, 0};
    const ReceivedArguments received(parameters, kIndex);
    const auto index = sim::IndexOf(received.Values()[0]);
    if (!index) return Refused(index.failure().number);
    return std::to_string(index.value());
}

// The double the simulated host takes from the density of `ComputePhysicalProperties`.
std::string DoubleTakenBySimulatedHost(VARIANT& argument) {
    const std::vector<sim::ParameterType> density = {sim::ParameterType::Double};
    DISPPARAMS parameters{&argument, nullptr, 1, 0};
    const ReceivedArguments received(parameters, density);
    const sim::TakenArguments taken = sim::TakeArguments(density, received.Values());
    if (const auto* refusal = std::get_if<sim::ArgumentRefusal>(&taken)) {
        return Refused(refusal->number);
    }
    return Digits(std::get<0>(taken)[0].as<double>());
}

constexpr char kOverflow[] = "refused 0x8002000A";
constexpr char kTypeMismatch[] = "refused 0x80020005";

// The VARIANT holding the value as the type lays it out.
template <typename Content>
void Put(VARIANT& variant, VARTYPE type, Content content) {
    V_VT(&variant) = type;
    std::memcpy(&V_UI1(&variant), &content, sizeof content);
}

// One value of a type, held in a VARIANT of its own.
struct Held {
    const char* name;
    void (*fill)(VARIANT&);
    const char* expected;  // what it stands for, or the refusal
};

enum class Form { ByValue, ByReference, InVariant };

// The argument that carries the held value in the form: the held VARIANT itself, a reference to
// its content, or a reference to the VARIANT.
VARIANT ArgumentOf(VARIANT& held, Form form) {
    VARIANT argument;
    VariantInit(&argument);
    switch (form) {
        case Form::ByValue:
            return held;  // a shallow copy, which the held VARIANT's owner clears
        case Form::ByReference:
            V_VT(&argument) = static_cast<VARTYPE>(VT_BYREF | V_VT(&held));
            V_BYREF(&argument) = &V_UI1(&held);
            break;
        case Form::InVariant:
            V_VT(&argument) = VT_BYREF | VT_VARIANT;
            V_VARIANTREF(&argument) = &held;
            break;
    }
    return argument;
}

// Each value in each form of argument, checked by `check`.
void ForEachForm(std::span<const Held> values,
                 const std::function<void(VARIANT& argument, const char* expected)>& check) {
    const struct {
        const char* name;
        Form form;
    } forms[] = {{"by value", Form::ByValue},
                 {"by reference", Form::ByReference},
                 {"in a VT_BYREF|VT_VARIANT", Form::InVariant}};
    for (const Held& value : values) {
        for (const auto& form : forms) {
            SCOPED_TRACE(std::string(value.name) + " " + form.name);
            com::UniqueVariant held;
            value.fill(held);
            VARIANT argument = ArgumentOf(held, form.form);
            check(argument, value.expected);
        }
    }
}

TEST(ReceivedArguments, TakeAnIndexAsWinesConversionDoes) {
    const Held values[] = {
        {"I1 -5", [](VARIANT& v) { Put<signed char>(v, VT_I1, -5); }, "-5"},
        {"UI1 200", [](VARIANT& v) { Put<unsigned char>(v, VT_UI1, 200); }, "200"},
        {"I2 2", [](VARIANT& v) { Put<SHORT>(v, VT_I2, 2); }, "2"},
        {"UI2 65535", [](VARIANT& v) { Put<USHORT>(v, VT_UI2, 65535); }, "65535"},
        {"I4 -70000", [](VARIANT& v) { Put<LONG>(v, VT_I4, -70000); }, "-70000"},
        // By its bits, as the conversion goes between signed and unsigned integers of every
        // width; VarI4FromUI4 alone refuses one beyond 0x7FFFFFFF.
        {"UI4 4000000000", [](VARIANT& v) { Put<ULONG>(v, VT_UI4, 4000000000u); }, "-294967296"},
        {"I8 -2^31", [](VARIANT& v) { Put<LONGLONG>(v, VT_I8, -2147483648LL); }, "-2147483648"},
        {"I8 2^31", [](VARIANT& v) { Put<LONGLONG>(v, VT_I8, 2147483648LL); }, kOverflow},
        {"UI8 7", [](VARIANT& v) { Put<ULONGLONG>(v, VT_UI8, 7); }, "7"},
        {"UI8 2^32", [](VARIANT& v) { Put<ULONGLONG>(v, VT_UI8, 4294967296ull); }, kOverflow},
        {"INT 3", [](VARIANT& v) { Put<INT>(v, VT_INT, 3); }, "3"},
        {"UINT 4294967295", [](VARIANT& v) { Put<UINT>(v, VT_UINT, 4294967295u); }, "-1"},
        {"R4 1.5", [](VARIANT& v) { Put<FLOAT>(v, VT_R4, 1.5f); }, "2"},
        {"R8 2.5", [](VARIANT& v) { Put<DOUBLE>(v, VT_R8, 2.5); }, "2"},
        {"R8 -2.5", [](VARIANT& v) { Put<DOUBLE>(v, VT_R8, -2.5); }, "-2"},
        {"R8 2.5000001", [](VARIANT& v) { Put<DOUBLE>(v, VT_R8, 2.5000001); }, "3"},
        {"R8 2147483647.5", [](VARIANT& v) { Put<DOUBLE>(v, VT_R8, 2147483647.5); }, kOverflow},
        {"R8 -2147483648.5", [](VARIANT& v) { Put<DOUBLE>(v, VT_R8, -2147483648.5); },
         "-2147483648"},
        {"BSTR \"Item\"", [](VARIANT& v) { Put<BSTR>(v, VT_BSTR, SysAllocString(L"Item")); },
         kTypeMismatch},
    };
    ForEachForm(values, [](VARIANT& argument, const char* index) {
        EXPECT_EQ(ConvertedByWine(argument), index);
        EXPECT_EQ(TakenBySimulatedHost(argument), index);
    });
}

// A double by value takes every number by its value: an unsigned 32-bit integer too, which only
// an index takes by its bits.
TEST(ReceivedArguments, TakeADoubleAsWinesConversionDoes) {
    const Held values[] = {
        {"I1 -5", [](VARIANT& v) { Put<signed char>(v, VT_I1, -5); }, "-5"},
        {"UI4 4000000000", [](VARIANT& v) { Put<ULONG>(v, VT_UI4, 4000000000u); }, "4000000000"},
        {"UINT 4294967295", [](VARIANT& v) { Put<UINT>(v, VT_UINT, 4294967295u); }, "4294967295"},
        {"I8 -2^40", [](VARIANT& v) { Put<LONGLONG>(v, VT_I8, -1099511627776LL); },
         "-1099511627776"},
        {"UI8 2^63", [](VARIANT& v) { Put<ULONGLONG>(v, VT_UI8, 9223372036854775808ull); },
         "9.2233720368547758e+18"},
        {"R4 0.1", [](VARIANT& v) { Put<FLOAT>(v, VT_R4, 0.1f); }, "0.10000000149011612"},
        {"R8 7850.5", [](VARIANT& v) { Put<DOUBLE>(v, VT_R8, 7850.5); }, "7850.5"},
    };
    ForEachForm(values, [](VARIANT& argument, const char* number) {
        EXPECT_EQ(DoubleByWine(argument), number);
        EXPECT_EQ(DoubleTakenBySimulatedHost(argument), number);
    });
}

}  // namespace
}  // namespace tolvane::hostsim::testing
