// hostsim_probe.exe: a deliberately faulty automation client, so that the tests can show that
// hostsim catches what a faulty program does: leaked references and arrays, and calls that
// break the host's contract. HOSTSIM_PROBE_FAULT names the fault; without it the probe
// behaves, reading the active document's user-defined properties as the program does.
#include <windows.h>
#include <wrl/client.h>

#include <cwchar>

#include "host/com/apartment.h"
#include "host/com/interface_guid.h"
#include "host/com/resource_owners.h"
#include "sim/declaration_choices.h"
#include "sim/host_declarations.h"
#include "tools/hostsim/clients/running_host.h"

namespace {

using Microsoft::WRL::ComPtr;
using tolvane::com::UniqueSafeArray;
using tolvane::com::UniqueVariant;

enum class Fault {
    None,
    Leak,
    Flags,
    TypeCode,
    ArrayLeak,
    NonzeroByReference,
    Crash,
    Ended,
    Hang,
    Slow
};

constexpr WORD kMethodOrPropertyGet = DISPATCH_METHOD | DISPATCH_PROPERTYGET;
constexpr int kSlowCalls = 60;
constexpr DWORD kSlowPauseMs = 200;

// The application as the program takes it: by class name, then as the application interface.
ComPtr<IDispatch> Application() {
    ComPtr<IDispatch> application;
    if (const ComPtr<IUnknown> running = tolvane::hostsim::FindRunningHost()) {
        // The application's interface, as the host declares it.
        const GUID iid =
            tolvane::com::ToGuid(tolvane::sim::HostDeclarations(tolvane::sim::DeclarationChoices{})
                                     .Of(tolvane::sim::HostInterface::Application)
                                     .id);
        running->QueryInterface(iid, reinterpret_cast<void**>(application.GetAddressOf()));
    }
    return application;
}

HRESULT Call(IDispatch& target, DISPID member, WORD flags, VARIANT* arguments, UINT count,
             UniqueVariant& result) {
    DISPPARAMS parameters{arguments, nullptr, count, 0};
    tolvane::com::UniqueExcepInfo exception;
    UINT argument_error = 0;
    return target.Invoke(member, IID_NULL, LOCALE_USER_DEFAULT, flags, &parameters, &result,
                         &exception, &argument_error);
}

HRESULT Call(IDispatch& target, DISPID member, WORD flags, VARIANT* arguments, UINT count) {
    UniqueVariant result;
    return Call(target, member, flags, arguments, count, result);
}

// The variables of a reading of user-defined properties: three doubles, then six arrays.
struct UserProperties {
    double numbers[3] = {};
    UniqueSafeArray arrays[6];
};

// GetUserPhysicalProperties of the active document, into the variables given; with
// `volume_as_short`, the volume goes in a 16-bit integer, which the host does not take for its
// double.
HRESULT ReadUserProperties(IDispatch& application, UserProperties& into,
                           short* volume_as_short = nullptr) {
    constexpr DISPID kActiveDocument = 2;
    UniqueVariant document;
    HRESULT result = Call(application, kActiveDocument, kMethodOrPropertyGet, nullptr, 0, document);
    if (FAILED(result)) return result;
    if (V_VT(&document) != VT_DISPATCH || V_DISPATCH(&document) == nullptr) return E_NOINTERFACE;
    IDispatch& target = *V_DISPATCH(&document);
    LPOLESTR names[] = {const_cast<LPOLESTR>(L"GetUserPhysicalProperties")};
    DISPID member = DISPID_UNKNOWN;
    result = target.GetIDsOfNames(IID_NULL, names, 1, LOCALE_USER_DEFAULT, &member);
    if (FAILED(result)) return result;
    // The last parameter comes first; plain pointers: the variables stay the caller's.
    VARIANT arguments[9];
    for (int at = 0; at < 6; ++at) {
        V_VT(&arguments[at]) = VT_BYREF | VT_ARRAY | VT_R8;
        V_ARRAYREF(&arguments[at]) = into.arrays[5 - at].put();
    }
    for (int at = 0; at < 3; ++at) {
        V_VT(&arguments[6 + at]) = VT_BYREF | VT_R8;
        V_R8REF(&arguments[6 + at]) = &into.numbers[2 - at];
    }
    if (volume_as_short != nullptr) {
        V_VT(&arguments[8]) = VT_BYREF | VT_I2;
        V_I2REF(&arguments[8]) = volume_as_short;
    }
    return Call(target, member, kMethodOrPropertyGet, arguments, 9);
}

int Probe(Fault fault) {
    constexpr DISPID kActiveKind = 76;
    const tolvane::com::ApartmentGuard apartment;
    ComPtr<IDispatch> application = Application();
    // Standing in for a hostsim that never ends, the probe finds no host, and hangs all the same.
    if (!application && fault != Fault::Hang) return 1;
    switch (fault) {
        case Fault::None: {
            UserProperties read;
            return FAILED(
                       Call(*application.Get(), kActiveKind, kMethodOrPropertyGet, nullptr, 0)) ||
                   FAILED(ReadUserProperties(*application.Get(), read));
        }
        case Fault::Leak:
            // Leaving the apartment would release the reference for us: end before that.
            application.Detach();
            TerminateProcess(GetCurrentProcess(), 0);
            return 0;
        case Fault::Flags:
            // A property put: the host's members are only ever read or called.
            Call(*application.Get(), kActiveKind, DISPATCH_PROPERTYPUT, nullptr, 0);
            return 0;
        case Fault::TypeCode: {
            UserProperties read;
            short volume = 0;
            ReadUserProperties(*application.Get(), read, &volume);
            return 0;
        }
        case Fault::ArrayLeak: {
            UserProperties read;
            const HRESULT result = ReadUserProperties(*application.Get(), read);
            for (UniqueSafeArray& array : read.arrays) array.release();  // never destroyed
            return FAILED(result);
        }
        case Fault::NonzeroByReference: {
            UserProperties read;
            read.numbers[1] = 1.5;  // a left-over value where the host writes
            return FAILED(ReadUserProperties(*application.Get(), read));
        }
        // Each of these leaves a reference held, which must not pass for a leak of the program's.
        case Fault::Crash:
            application.Detach();
            RaiseException(EXCEPTION_ACCESS_VIOLATION, EXCEPTION_NONCONTINUABLE, 0, nullptr);
            return 0;
        case Fault::Ended:
            application.Detach();
            TerminateProcess(GetCurrentProcess(), 1);
            return 0;
        case Fault::Hang:
            Sleep(INFINITE);
            return 0;
        case Fault::Slow:
            // A long run that keeps moving: a call every so often, for far longer than the
            // idle limit the test gives.
            for (int call = 0; call < kSlowCalls; ++call) {
                Sleep(kSlowPauseMs);
                if (FAILED(
                        Call(*application.Get(), kActiveKind, kMethodOrPropertyGet, nullptr, 0))) {
                    return 1;
                }
            }
            return 0;
    }
    return 1;
}

}  // namespace

int wmain() {
    wchar_t name[32] = L"none";
    GetEnvironmentVariableW(L"HOSTSIM_PROBE_FAULT", name, 32);
    const struct {
        const wchar_t* name;
        Fault fault;
    } kFaults[] = {{L"none", Fault::None},
                   {L"leak", Fault::Leak},
                   {L"flags", Fault::Flags},
                   {L"type-code", Fault::TypeCode},
                   {L"array-leak", Fault::ArrayLeak},
                   {L"nonzero-by-reference", Fault::NonzeroByReference},
                   {L"crash", Fault::Crash},
                   {L"ended", Fault::Ended},
                   {L"hang", Fault::Hang},
                   {L"slow", Fault::Slow}};
    for (const auto& known : kFaults) {
        if (std::wcscmp(name, known.name) == 0) return Probe(known.fault);
    }
    return 2;
}
