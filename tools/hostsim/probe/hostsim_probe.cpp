// hostsim_probe.exe: a deliberately faulty automation client, so that the tests can show that
// hostsim catches what a faulty program does: leaked references and calls that break the
// host's contract. HOSTSIM_PROBE_FAULT names the fault; without it the probe behaves.
#include <windows.h>
#include <wrl/client.h>

#include <cwchar>

#include "host/com/apartment.h"
#include "host/com/resource_owners.h"
#include "host/interface_ids.h"
#include "tools/hostsim/host_interfaces.h"

namespace {

using Microsoft::WRL::ComPtr;
using tolvane::com::UniqueVariant;

enum class Fault { None, Leak, Flags, TypeCode };

// The application as the program takes it: by class name, then as the application interface.
ComPtr<IDispatch> Application() {
    CLSID clsid{};
    ComPtr<IUnknown> running;
    ComPtr<IDispatch> application;
    if (SUCCEEDED(CLSIDFromProgID(L"SolidEdge.Application", &clsid)) &&
        SUCCEEDED(GetActiveObject(clsid, nullptr, running.GetAddressOf()))) {
        const GUID iid = tolvane::hostsim::ToGuid(tolvane::host::interface_ids::kApplication);
        running->QueryInterface(iid, reinterpret_cast<void**>(application.GetAddressOf()));
    }
    return application;
}

HRESULT Call(IDispatch& target, DISPID member, WORD flags, VARIANT* arguments, UINT count) {
    DISPPARAMS parameters{arguments, nullptr, count, 0};
    UniqueVariant result;
    tolvane::com::UniqueExcepInfo exception;
    UINT argument_error = 0;
    return target.Invoke(member, IID_NULL, LOCALE_USER_DEFAULT, flags, &parameters, &result,
                         &exception, &argument_error);
}

int Probe(Fault fault) {
    constexpr DISPID kActiveKind = 76;
    const tolvane::com::ApartmentGuard apartment;
    ComPtr<IDispatch> application = Application();
    if (!application) return 1;
    switch (fault) {
        case Fault::None:
            return FAILED(Call(*application.Get(), kActiveKind,
                               DISPATCH_METHOD | DISPATCH_PROPERTYGET, nullptr, 0));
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
            short index = 1;
            VARIANT argument;
            VariantInit(&argument);
            V_VT(&argument) = VT_BYREF | VT_I2;
            V_I2REF(&argument) = &index;
            Call(*application.Get(), kActiveKind, DISPATCH_PROPERTYGET, &argument, 1);
            return 0;
        }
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
                   {L"type-code", Fault::TypeCode}};
    for (const auto& known : kFaults) {
        if (std::wcscmp(name, known.name) == 0) return Probe(known.fault);
    }
    return 2;
}
