// One dispinterface per host interface id, each deriving from IDispatch as stdole2 describes
// it, so that the standard automation marshaller serves them.
#include "tools/hostsim/type_library.h"

#include <wrl/client.h>

#include "tools/hostsim/host_interfaces.h"
#include "tools/hostsim/step_failure.h"

namespace tolvane::hostsim {

using Microsoft::WRL::ComPtr;

namespace {

// Our own library id: the library exists only while a simulated host runs.
constexpr GUID kLibraryId = {
    0x5C1E7A20, 0x3B4D, 0x4E8F, {0x9A, 0x61, 0x2D, 0x7C, 0x40, 0x15, 0xB3, 0x96}};
// The destructor unregisters by id, version, locale and system kind, so the version written into
// the library and the one given to UnRegisterTypeLib have to stay the same pair.
constexpr WORD kMajorVersion = 1;
constexpr WORD kMinorVersion = 0;

// Adds one interface with no members of its own: its id, the dispatchable flag and IDispatch as
// base. The first failing call's code comes back at once, and WriteLibrary then gives up before
// saving, so a half-described interface is not written out.
HRESULT AddDispinterface(ICreateTypeLib2& library, ITypeInfo& dispatch,
                         const HostInterface& host_interface) {
    ComPtr<ICreateTypeInfo> info;
    HRESULT result = library.CreateTypeInfo(const_cast<LPOLESTR>(host_interface.name.c_str()),
                                            TKIND_DISPATCH, info.GetAddressOf());
    if (FAILED(result)) return result;
    const GUID id = com::ToGuid(host_interface.id);
    HREFTYPE base = 0;
    if (FAILED(result = info->SetGuid(id))) return result;
    if (FAILED(result = info->SetTypeFlags(TYPEFLAG_FDISPATCHABLE))) return result;
    // The handle in `base` has meaning only inside this one type description, so the reference to
    // IDispatch is added again for every interface.
    if (FAILED(result = info->AddRefTypeInfo(&dispatch, &base))) return result;
    if (FAILED(result = info->AddImplType(0, base))) return result;
    return info->LayOut();
}

// Builds the library in `path` step by step; the first failing step is named.
std::optional<std::string> WriteLibrary(const std::wstring& path) {
    ComPtr<ITypeLib> standard;
    HRESULT result = LoadTypeLib(L"stdole2.tlb", standard.GetAddressOf());
    if (FAILED(result)) return StepFailed("Loading stdole2.tlb", result);
    ComPtr<ITypeInfo> dispatch;
    // One description of IDispatch, taken from the standard library, serves as the base of every
    // interface added in the loop below.
    result = standard->GetTypeInfoOfGuid(IID_IDispatch, dispatch.GetAddressOf());
    if (FAILED(result)) return StepFailed("Finding IDispatch in stdole2.tlb", result);

    ComPtr<ICreateTypeLib2> library;
    result = CreateTypeLib2(SYS_WIN64, path.c_str(), library.GetAddressOf());
    if (FAILED(result)) return StepFailed("CreateTypeLib2", result);
    library->SetGuid(kLibraryId);
    library->SetName(const_cast<LPOLESTR>(L"TolvaneSimulatedHost"));
    library->SetVersion(kMajorVersion, kMinorVersion);
    library->SetLcid(LOCALE_NEUTRAL);
    for (const HostInterface& host_interface : HostInterfaces()) {
        result = AddDispinterface(*library.Get(), *dispatch.Get(), host_interface);
        if (FAILED(result)) return StepFailed("Describing a host interface", result);
    }
    // The steps above build the library in memory; this call writes it to `path`.
    result = library->SaveAllChanges();
    if (FAILED(result)) return StepFailed("Saving the type library", result);
    return std::nullopt;
}

}  // namespace

std::optional<std::string> HostTypeLibrary::Register(const std::wstring& path) {
    // Kept before the first step, so that the destructor also deletes a file left by a
    // registration that failed halfway.
    path_ = path;
    if (auto failure = WriteLibrary(path)) return failure;
    ComPtr<ITypeLib> written;
    // REGKIND_NONE loads without registering, which leaves the registration to the next call,
    // where a failure is reported under its own name.
    HRESULT result = LoadTypeLibEx(path.c_str(), REGKIND_NONE, written.GetAddressOf());
    if (FAILED(result)) return StepFailed("Loading the written type library", result);
    result = RegisterTypeLib(written.Get(), const_cast<LPOLESTR>(path.c_str()), nullptr);
    if (FAILED(result)) return StepFailed("RegisterTypeLib", result);
    // Set only once everything has succeeded; after an earlier failure the destructor deletes the
    // file but unregisters nothing.
    registered_ = true;
    return std::nullopt;
}

// Undoes Register in reverse: the registration goes first, then the file it points to. An object
// whose Register was never called has an empty path and does nothing.
HostTypeLibrary::~HostTypeLibrary() {
    if (registered_) {
        UnRegisterTypeLib(kLibraryId, kMajorVersion, kMinorVersion, LOCALE_NEUTRAL, SYS_WIN64);
    }
    if (!path_.empty()) DeleteFileW(path_.c_str());
}

}  // namespace tolvane::hostsim
