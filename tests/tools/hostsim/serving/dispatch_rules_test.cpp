// The simulated host's dispatch and argument rules against Wine's own ITypeInfo::Invoke. For
// every member kind, call flags and argument count, both must accept the call, refuse it with
// the same HRESULT, or run the member and hand the extra arguments to its result's default
// member. For every member of the host's published type library that takes parameters,
// declared here as the host publishes it, and for an argument of every type at every
// parameter, both must refuse the call with the same HRESULT, or run the member with the same
// values and references.
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <stdexcept>
#include <string>
#include <vector>

#include "host/com/apartment.h"
#include "host/com/resource_owners.h"
#include "sim/argument_rules.h"
#include "sim/dispatch_rules.h"
#include "sim/host_declarations.h"
#include "tests/host/com/recording_dispatch.h"
#include "tests/tools/hostsim/serving/declared_members.h"
#include "tools/hostsim/serving/received_arguments.h"
#include "windows/wide_text.h"

namespace tolvane::hostsim::testing {
namespace {

using automation::CallKind;
using automation::Value;
using com::testing::RecordedCall;
using com::testing::RecordingDispatch;
using Microsoft::WRL::ComPtr;
using sim::DeclaredKind;

std::string Hex(HRESULT result) {
    char text[16];
    std::snprintf(text, sizeof text, "0x%08lX", static_cast<unsigned long>(result));
    return text;
}

std::string Listed(const std::vector<short>& values) {
    std::string text = "(";
    for (std::size_t at = 0; at < values.size(); ++at) {
        text += (at == 0 ? "" : ", ") + std::to_string(values[at]);
    }
    return text + ")";
}

// One call's outcome in words, the same for both sides: "refused 0x...", "ran (1)", or
// "ran () then default member (1, 2)".
std::string Ran(const std::vector<short>& own, const std::vector<short>* forwarded) {
    std::string text = "ran " + Listed(own);
    if (forwarded) text += " then default member " + Listed(*forwarded);
    return text;
}

std::string Expected(const DeclaredMember& member, CallKind kind,
                     const std::vector<short>& arguments) {
    const sim::DispatchAnswer answer =
        sim::Dispatch(member.kind, member.parameters, kind, arguments.size());
    switch (answer.verdict) {
        case sim::DispatchVerdict::Accept:
            return Ran(arguments, nullptr);
        case sim::DispatchVerdict::Refuse:
            return "refused " + Hex(answer.refusal);
        case sim::DispatchVerdict::Forward: {
            const auto split = arguments.end() - static_cast<std::ptrdiff_t>(answer.forwarded);
            const std::vector<short> own(arguments.begin(), split);
            const std::vector<short> forwarded(split, arguments.end());
            return Ran(own, &forwarded);
        }
    }
    return "?";
}

// The call made through Wine's standard dispatch, and what reached the member and its result.
std::string Observed(const DeclaredMember& member, WORD flags,
                     const std::vector<short>& arguments) {
    std::vector<std::vector<short>> default_member_calls;
    const ComPtr<RecordingDispatch> result = RecordingDispatch::Create();
    result->answer = [&default_member_calls](DISPPARAMS& parameters, VARIANT*, EXCEPINFO*) {
        std::vector<short> received;
        for (UINT at = parameters.cArgs; at > 0; --at) {
            received.push_back(V_I2(&parameters.rgvarg[at - 1]));
        }
        default_member_calls.push_back(received);
        return S_OK;
    };
    std::string failure;
    const auto served = Serve(member, result.Get(), failure);
    if (!served) return failure;

    com::VariantList variants(arguments.size());
    for (std::size_t at = 0; at < arguments.size(); ++at) {
        VARIANT& variant = variants[arguments.size() - 1 - at];  // the last argument first
        V_VT(&variant) = VT_I2;
        V_I2(&variant) = arguments[at];
    }
    DISPPARAMS parameters{variants.data(), nullptr, static_cast<UINT>(arguments.size()), 0};
    com::UniqueVariant returned;
    com::UniqueExcepInfo exception;
    UINT argument_error = 0;
    const HRESULT status =
        served->dispatch->Invoke(member.id, IID_NULL, LOCALE_USER_DEFAULT, flags, &parameters,
                                 &returned, &exception, &argument_error);

    const auto& runs = served->log->runs;
    if (runs.empty()) {
        return SUCCEEDED(status) ? "accepted without running" : "refused " + Hex(status);
    }
    std::string text =
        Ran(runs[0], default_member_calls.empty() ? nullptr : &default_member_calls[0]);
    if (runs.size() > 1 || default_member_calls.size() > 1) text += " more than once";
    if (FAILED(status)) text += ", failed " + Hex(status);
    for (const RecordedCall& call : result->Calls()) {
        if (call.member != DISPID_VALUE) text += ", result's member " + std::to_string(call.member);
    }
    return text;
}

TEST(DispatchRules, AnswerEveryCallAsWinesTypeInformationDoes) {
    const com::ApartmentGuard apartment;
    const DeclaredMember members[] = {
        {L"Item", DISPID_VALUE, DeclaredKind::Method, 1},
        {L"Item", DISPID_VALUE, DeclaredKind::PropertyGet, 1},
        {L"Models", 1, DeclaredKind::PropertyGet, 0},
        {L"Update", 2, DeclaredKind::Method, 0},
    };
    const struct {
        const char* name;
        WORD flags;
        CallKind kind;
    } calls[] = {
        {"method", DISPATCH_METHOD, CallKind::Method},
        {"property get", DISPATCH_PROPERTYGET, CallKind::PropertyGet},
        {"method or property get", DISPATCH_METHOD | DISPATCH_PROPERTYGET,
         CallKind::MethodOrPropertyGet},
    };
    const std::vector<short> argument_lists[] = {{}, {1}, {1, 2}};
    for (const DeclaredMember& member : members) {
        for (const auto& call : calls) {
            for (const std::vector<short>& arguments : argument_lists) {
                SCOPED_TRACE(std::string(member.kind == DeclaredKind::Method ? "method " : "get ") +
                             std::to_string(member.parameters) + " parameter(s), called as " +
                             call.name + " with " + std::to_string(arguments.size()));
                EXPECT_EQ(Expected(member, call.kind, arguments),
                          Observed(member, call.flags, arguments));
            }
        }
    }
}

// The types of argument a call may bring, each standing for one VARIANT and one value of the
// simulated host. Texts and objects are left out: a host converts a text to a number by the
// user's locale and an object by its default member, and the simulated host converts neither
// (docs/scenarios.md). A VT_BYREF|VT_VARIANT holds a double, as a script passes its variable.
enum class Argument {
    Empty,
    Null,
    Int16,
    Int32,
    Double,
    Boolean,
    Int32Ref,
    DoubleRef,
    ArrayRef,
    VariantRef
};

// The caller's variables of one call, one of each type per argument: the numbers hold values
// that a conversion shows, the array slots are empty.
struct CallerVariables {
    static constexpr std::size_t kMost = 14;
    std::array<long, kMost> longs{};
    std::array<std::int32_t, kMost> integers{};
    std::array<double, kMost> doubles{};
    std::array<SAFEARRAY*, kMost> arrays{};
    std::array<automation::DoubleArraySlot, kMost> slots;
    std::array<VARIANT, kMost> variants{};
    std::array<const void*, kMost> variables{};  // what each by-reference argument points at

    CallerVariables() {
        longs.fill(3);
        integers.fill(3);
        doubles.fill(7.5);
        for (VARIANT& variant : variants) {
            V_VT(&variant) = VT_R8;
            V_R8(&variant) = 6.5;
        }
    }
};

// The caller's variable of an argument in one of its arrays, noted as what the argument points
// at.
template <typename T>
T* VariableAt(std::array<T, CallerVariables::kMost>& variables, std::size_t at,
              CallerVariables& caller) {
    caller.variables[at] = &variables[at];
    return &variables[at];
}

// Each argument in its two forms side by side: the VARIANT a COM client passes, of the type
// given, and the value the simulated host is given. A by-value argument carries the same number
// in both; a reference points, in each, at the caller's own variable for the argument. A
// VT_BYREF|VT_VARIANT has no value of its own: the simulated host is given what hostsim reads
// of it for the parameter.
struct ArgumentForms {
    Argument argument;
    const char* name;
    VARTYPE type;
    void (*fill)(VARIANT& variant, CallerVariables& caller, std::size_t at);
    Value (*value)(CallerVariables& caller, std::size_t at);
};

const ArgumentForms kArgumentForms[] = {
    {Argument::Empty, "Empty", VT_EMPTY, [](VARIANT&, CallerVariables&, std::size_t) {},
     [](CallerVariables&, std::size_t) { return Value(); }},
    {Argument::Null, "Null", VT_NULL, [](VARIANT&, CallerVariables&, std::size_t) {},
     [](CallerVariables&, std::size_t) { return Value(automation::OtherValue{VT_NULL}); }},
    {Argument::Int16, "Int16", VT_I2,
     [](VARIANT& v, CallerVariables&, std::size_t) { V_I2(&v) = 2; },
     [](CallerVariables&, std::size_t) { return Value(std::int16_t{2}); }},
    {Argument::Int32, "Int32", VT_I4,
     [](VARIANT& v, CallerVariables&, std::size_t) { V_I4(&v) = 4; },
     [](CallerVariables&, std::size_t) { return Value(std::int32_t{4}); }},
    {Argument::Double, "Double", VT_R8,
     [](VARIANT& v, CallerVariables&, std::size_t) { V_R8(&v) = 2.5; },
     [](CallerVariables&, std::size_t) { return Value(2.5); }},
    {Argument::Boolean, "Boolean", VT_BOOL,
     [](VARIANT& v, CallerVariables&, std::size_t) { V_BOOL(&v) = VARIANT_TRUE; },
     [](CallerVariables&, std::size_t) { return Value(true); }},
    {Argument::Int32Ref, "Int32Ref", VT_BYREF | VT_I4,
     [](VARIANT& v, CallerVariables& c, std::size_t at) {
         V_I4REF(&v) = VariableAt(c.longs, at, c);
     },
     [](CallerVariables& c, std::size_t at) { return Value(VariableAt(c.integers, at, c)); }},
    {Argument::DoubleRef, "DoubleRef", VT_BYREF | VT_R8,
     [](VARIANT& v, CallerVariables& c, std::size_t at) {
         V_R8REF(&v) = VariableAt(c.doubles, at, c);
     },
     [](CallerVariables& c, std::size_t at) { return Value(VariableAt(c.doubles, at, c)); }},
    {Argument::ArrayRef, "ArrayRef", VT_BYREF | VT_ARRAY | VT_R8,
     [](VARIANT& v, CallerVariables& c, std::size_t at) {
         V_ARRAYREF(&v) = VariableAt(c.arrays, at, c);
     },
     [](CallerVariables& c, std::size_t at) { return Value(VariableAt(c.slots, at, c)); }},
    {Argument::VariantRef, "VariantRef", VT_BYREF | VT_VARIANT,
     [](VARIANT& v, CallerVariables& c, std::size_t at) {
         V_VARIANTREF(&v) = VariableAt(c.variants, at, c);
     },
     nullptr},
};

const ArgumentForms& FormsOf(Argument argument) {
    for (const ArgumentForms& forms : kArgumentForms) {
        if (forms.argument == argument) return forms;
    }
    throw std::logic_error("an argument without its forms");
}

VARIANT VariantOf(Argument argument, std::size_t at, CallerVariables& caller) {
    const ArgumentForms& forms = FormsOf(argument);
    VARIANT variant;
    VariantInit(&variant);
    V_VT(&variant) = forms.type;
    forms.fill(variant, caller, at);
    return variant;
}

// The value the simulated host receives for the argument at a parameter of the type.
Value ValueOf(Argument argument, std::size_t at, CallerVariables& caller,
              sim::ParameterType parameter) {
    const ArgumentForms& forms = FormsOf(argument);
    if (forms.value != nullptr) return forms.value(caller, at);
    VARIANT variant = VariantOf(argument, at, caller);
    DISPPARAMS parameters{&variant, nullptr, 1, 0};
    const sim::ParameterType declared[] = {parameter};
    return sim::ArgumentCopy(ReceivedArguments(parameters, declared).Values()[0]);
}

bool IsReference(Argument argument) { return (FormsOf(argument).type & VT_BYREF) != 0; }

// What a parameter received, as a value of the simulated host gives it.
Received ReceivedOf(const automation::Value& value) {
    Received received{static_cast<VARTYPE>(value.type())};
    switch (value.type()) {
        case automation::VarType::Int16:
            received.number = value.as<std::int16_t>();
            break;
        case automation::VarType::Int32:
            received.number = value.as<std::int32_t>();
            break;
        case automation::VarType::Double:
            received.number = value.as<double>();
            break;
        case automation::VarType::Boolean:
            received.number = value.as<bool>() ? -1 : 0;
            break;
        case automation::VarType::Int32Ref:
            received.points_at = value.as<std::int32_t*>();
            break;
        case automation::VarType::DoubleRef:
            received.points_at = value.as<double*>();
            break;
        case automation::VarType::DoubleArrayRef:
            received.points_at = value.as<automation::DoubleArraySlot*>();
            break;
        default:
            break;
    }
    return received;
}

// "ran (0x0005 7.5, 0x4005 the caller's, ...)": each parameter's type code, and the number
// by value, or whether a reference points at the caller's own variable for that argument.
std::string Ran(const std::vector<Received>& received, const CallerVariables& caller) {
    std::string text = "ran (";
    for (std::size_t at = 0; at < received.size(); ++at) {
        char type[16];
        std::snprintf(type, sizeof type, "0x%04X ", static_cast<unsigned>(received[at].type));
        text += (at == 0 ? "" : ", ") + std::string(type);
        if ((received[at].type & VT_BYREF) != 0) {
            text += received[at].points_at == caller.variables[at] ? "the caller's" : "elsewhere";
        } else {
            char number[32];
            std::snprintf(number, sizeof number, "%g", received[at].number);
            text += number;
        }
    }
    return text + ")";
}

// The simulated host's rules for the call: its dispatch rules, then its argument rules.
std::string Expected(const sim::MemberDeclaration& member, const std::vector<Argument>& arguments) {
    CallerVariables caller;
    const sim::DispatchAnswer answer = sim::Dispatch(
        member.kind, member.parameters.size(), CallKind::MethodOrPropertyGet, arguments.size());
    if (answer.verdict != sim::DispatchVerdict::Accept) return "refused " + Hex(answer.refusal);
    std::vector<automation::Value> values;
    for (std::size_t at = 0; at < arguments.size(); ++at) {
        values.push_back(ValueOf(arguments[at], at, caller, member.parameters[at]));
    }
    const sim::TakenArguments taken = sim::TakeArguments(member.parameters, values);
    if (const auto* refusal = std::get_if<sim::ArgumentRefusal>(&taken)) {
        return "refused " + Hex(refusal->number);
    }
    std::vector<Received> received;
    for (const automation::Value& value : std::get<std::vector<automation::Value>>(taken)) {
        received.push_back(ReceivedOf(value));
    }
    return Ran(received, caller);
}

// The call made through Wine's standard dispatch, and what reached the member.
std::string Observed(const ParameterMember& member, const std::vector<Argument>& arguments) {
    std::string failure;
    const auto served = Serve(member, failure);
    if (!served) return failure;
    CallerVariables caller;
    com::VariantList variants(arguments.size());
    for (std::size_t at = 0; at < arguments.size(); ++at) {
        // The last argument first.
        variants[arguments.size() - 1 - at] = VariantOf(arguments[at], at, caller);
    }
    DISPPARAMS parameters{variants.data(), nullptr, static_cast<UINT>(arguments.size()), 0};
    com::UniqueVariant returned;
    com::UniqueExcepInfo exception;
    UINT argument_error = 0;
    const HRESULT status = served->dispatch->Invoke(
        member.id, IID_NULL, LOCALE_USER_DEFAULT, DISPATCH_METHOD | DISPATCH_PROPERTYGET,
        &parameters, &returned, &exception, &argument_error);
    const auto& runs = served->log->runs;
    if (runs.empty()) {
        return SUCCEEDED(status) ? "accepted without running" : "refused " + Hex(status);
    }
    std::string text = Ran(runs[0], caller);
    if (FAILED(status)) text += ", failed " + Hex(status);
    return text;
}

constexpr DeclaredParameter kIndex{VT_VARIANT, false, PARAMFLAG_FIN};
constexpr DeclaredParameter kInDouble{VT_R8, false, PARAMFLAG_FIN};
constexpr DeclaredParameter kOutDouble{VT_R8, true, PARAMFLAG_FOUT};
constexpr DeclaredParameter kOutLong{VT_I4, true, PARAMFLAG_FOUT};
constexpr DeclaredParameter kInOutArray{VT_SAFEARRAY, true, PARAMFLAG_FIN | PARAMFLAG_FOUT};

struct PublishedMember {
    sim::HostInterface on;
    ParameterMember member;
};

// The host's published members with parameters, with the parameter types it declares.
const std::vector<PublishedMember>& PublishedMembers() {
    static const std::vector<PublishedMember> members = {
        {sim::HostInterface::Occurrences, {L"Item", 0, Signature::Index, {kIndex}}},
        {sim::HostInterface::SubOccurrences, {L"Item", 0, Signature::Index, {kIndex}}},
        {sim::HostInterface::Models, {L"Item", 0, Signature::Index, {kIndex}}},
        {sim::HostInterface::Document,
         {L"GetUserPhysicalProperties",
          5016,
          Signature::UserProperties,
          {kOutDouble, kOutDouble, kOutDouble, kInOutArray, kInOutArray, kInOutArray, kInOutArray,
           kInOutArray, kInOutArray}}},
        {sim::HostInterface::Model,
         {L"GetPhysicalProperties",
          37,
          Signature::StoredProperties,
          {kOutLong, kOutDouble, kOutDouble, kOutDouble, kOutDouble, kOutDouble, kInOutArray,
           kInOutArray, kInOutArray, kInOutArray, kInOutArray, kInOutArray, kOutDouble}}},
        {sim::HostInterface::Model,
         {L"ComputePhysicalProperties",
          36,
          Signature::ComputedProperties,
          {kInDouble, kInDouble, kOutDouble, kOutDouble, kOutDouble, kInOutArray, kInOutArray,
           kInOutArray, kInOutArray, kInOutArray, kInOutArray, kOutDouble, kOutLong}}},
    };
    return members;
}

// The argument the program passes for a parameter: an index as a 16-bit integer, every number
// by reference, the by-value density and accuracy included.
Argument ProgramsArgument(const DeclaredParameter& parameter) {
    if (parameter.type == VT_VARIANT) return Argument::Int16;
    if (parameter.type == VT_SAFEARRAY) return Argument::ArrayRef;
    if (parameter.type == VT_I4) return Argument::Int32Ref;
    return Argument::DoubleRef;
}

// Every argument list to try on a member: the program's own; with each parameter given each
// other type of argument; one argument short; one too many. A by-value argument for a
// by-reference parameter is left out: Wine takes it into a variable of its own, which the
// simulated host refuses as a call whose results would be lost (docs/scenarios.md). No index
// is given a VT_BYREF|VT_VARIANT: hostsim hands an index the value it points at, where Wine
// hands on the reference, and the index table of hostsim's tests follows that.
std::vector<std::vector<Argument>> ArgumentLists(const ParameterMember& member) {
    std::vector<Argument> program;
    for (const DeclaredParameter& parameter : member.parameters) {
        program.push_back(ProgramsArgument(parameter));
    }
    std::vector<std::vector<Argument>> lists = {program};
    for (std::size_t at = 0; at < program.size(); ++at) {
        for (const ArgumentForms& forms : kArgumentForms) {
            const Argument argument = forms.argument;
            if (argument == program[at]) continue;
            if (member.parameters[at].by_reference && !IsReference(argument)) continue;
            if (argument == Argument::VariantRef && member.parameters[at].type == VT_VARIANT) {
                continue;
            }
            lists.push_back(program);
            lists.back()[at] = argument;
        }
    }
    lists.emplace_back(program.begin(), program.end() - 1);
    lists.push_back(program);
    lists.back().push_back(Argument::Int16);
    return lists;
}

std::string Listed(const std::vector<Argument>& arguments) {
    std::string text;
    for (const Argument argument : arguments) {
        text += (text.empty() ? "" : ", ") + std::string(FormsOf(argument).name);
    }
    return "(" + text + ")";
}

TEST(ArgumentRules, TakeEveryArgumentAsWinesTypeInformationDoes) {
    const com::ApartmentGuard apartment;
    const sim::HostDeclarations declarations{sim::DeclarationChoices{}};
    for (const PublishedMember& published : PublishedMembers()) {
        const ParameterMember& member = published.member;
        const sim::MemberDeclaration* declared = declarations.Of(published.on).Member(member.id);
        ASSERT_NE(declared, nullptr) << "the simulated host lacks member " << member.id;
        for (const std::vector<Argument>& arguments : ArgumentLists(member)) {
            SCOPED_TRACE(windows::Narrow(member.name) + Listed(arguments));
            EXPECT_EQ(Expected(*declared, arguments), Observed(member, arguments));
        }
    }
}

}  // namespace
}  // namespace tolvane::hostsim::testing
