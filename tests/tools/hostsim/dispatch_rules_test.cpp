// The simulated host's dispatch rules against Wine's own ITypeInfo::Invoke: for every member
// kind, call flags and argument count, both must accept the call, refuse it with the same
// HRESULT, or run the member and hand the extra arguments to its result's default member.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "host/com/apartment.h"
#include "host/com/resource_owners.h"
#include "sim/dispatch_rules.h"
#include "tests/host/com/recording_dispatch.h"
#include "tests/tools/hostsim/declared_members.h"

namespace tolvane::hostsim::testing {
namespace {

using automation::CallKind;
using com::testing::RecordedCall;
using com::testing::RecordingDispatch;
using Microsoft::WRL::ComPtr;
using sim::DeclaredKind;

// Ten characters and the terminator fit in the 16 bytes. The cast matches %lX, since HRESULT is a
// signed long, and a refusal reads like 0x8002000E.
std::string Hex(HRESULT result) {
    char text[16];
    std::snprintf(text, sizeof text, "0x%08lX", static_cast<unsigned long>(result));
    return text;
}

// An empty list gives "()" and {1, 2} gives "(1, 2)".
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
    // A null `forwarded` means the default member was not called at all. An empty list would mean
    // it was called without arguments and would read "then default member ()".
    std::string text = "ran " + Listed(own);
    if (forwarded) text += " then default member " + Listed(*forwarded);
    return text;
}

std::string Expected(const DeclaredMember& member, CallKind kind,
                     const std::vector<short>& arguments) {
    // The rules see only the number of arguments, never their values. The values are used below to
    // spell out which of them should arrive where.
    const sim::DispatchAnswer answer =
        sim::Dispatch(member.kind, member.parameters, kind, arguments.size());
    switch (answer.verdict) {
        case sim::DispatchVerdict::Accept:
            return Ran(arguments, nullptr);
        case sim::DispatchVerdict::Refuse:
            return "refused " + Hex(answer.refusal);
        case sim::DispatchVerdict::Forward: {
            // The forwarded arguments are the last ones in call order. With {1, 2} and one
            // forwarded, the member gets (1) and its result's default member gets (2). The count
            // must not exceed the number of arguments, or the split would fall before the
            // beginning.
            const auto split = arguments.end() - static_cast<std::ptrdiff_t>(answer.forwarded);
            const std::vector<short> own(arguments.begin(), split);
            const std::vector<short> forwarded(split, arguments.end());
            return Ran(own, &forwarded);
        }
    }
    // Reached only by a verdict outside the three cases. It matches no outcome that Observed
    // words, so the comparison fails.
    return "?";
}

// The call made through Wine's standard dispatch, and what reached the member and its result.
std::string Observed(const DeclaredMember& member, WORD flags,
                     const std::vector<short>& arguments) {
    // Declared before `result` because the callback below keeps a reference to it and must not
    // outlive it.
    std::vector<std::vector<short>> default_member_calls;
    const ComPtr<RecordingDispatch> result = RecordingDispatch::Create();
    result->answer = [&default_member_calls](DISPPARAMS& parameters, VARIANT*, EXCEPINFO*) {
        std::vector<short> received;
        // DISPPARAMS holds the arguments last first, so counting down restores call order: with
        // two arguments it reads rgvarg[1], then rgvarg[0]. Counting from cArgs to 1 keeps the
        // unsigned index from wrapping when there are none.
        for (UINT at = parameters.cArgs; at > 0; --at) {
            // Read as a short without a check of the type, which relies on the loop below passing
            // nothing but VT_I2.
            received.push_back(V_I2(&parameters.rgvarg[at - 1]));
        }
        default_member_calls.push_back(received);
        return S_OK;
    };
    std::string failure;
    const auto served = Serve(member, result.Get(), failure);
    // The failed step becomes the outcome, so the comparison fails and prints it.
    if (!served) return failure;

    com::VariantList variants(arguments.size());
    for (std::size_t at = 0; at < arguments.size(); ++at) {
        // For {1, 2}, variants[1] takes 1 and variants[0] takes 2.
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
    // The log is filled by the member itself, so an empty one shows that the call never got there,
    // whatever the status says. Success without a run gets wording that Expected never produces.
    if (runs.empty()) {
        return SUCCEEDED(status) ? "accepted without running" : "refused " + Hex(status);
    }
    std::string text =
        Ran(runs[0], default_member_calls.empty() ? nullptr : &default_member_calls[0]);
    // Only the first run is spelled out. This suffix and the ones below never occur in Expected,
    // so a repeated run, a late failure or a call to another member of the result makes the
    // comparison fail.
    if (runs.size() > 1 || default_member_calls.size() > 1) text += " more than once";
    if (FAILED(status)) text += ", failed " + Hex(status);
    for (const RecordedCall& call : result->Calls()) {
        if (call.member != DISPID_VALUE) text += ", result's member " + std::to_string(call.member);
    }
    return text;
}

TEST(DispatchRules, AnswerEveryCallAsWinesTypeInformationDoes) {
    // Declared first so that it is destroyed last, after the objects each call creates.
    const com::ApartmentGuard apartment;
    const DeclaredMember members[] = {
        {L"Item", DISPID_VALUE, DeclaredKind::Method, 1},
        {L"Item", DISPID_VALUE, DeclaredKind::PropertyGet, 1},
        {L"Models", 1, DeclaredKind::PropertyGet, 0},
        {L"Update", 2, DeclaredKind::Method, 0},
    };
    // Flags and kind in a row must describe the same call: Observed sends the flags through Wine,
    // while Expected gives the kind to the simulated rules.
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
    // For a member with one parameter these are one too few, the exact number and one extra. For a
    // member with none they are the exact number, one extra and two extra.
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

}  // namespace
}  // namespace tolvane::hostsim::testing
