// One dispinterface per host interface, each deriving from IDispatch as stdole2 describes it,
// so that the standard automation marshaller serves them, and each with the members the
// simulated host declares: their dispatch ids, kinds, parameter types and results.
#include "tools/hostsim/serving/type_library.h"

#include <wrl/client.h>

#include <vector>

#include "host/com/interface_guid.h"
#include "tools/hostsim/step_failure.h"
#include "windows/wide_text.h"

namespace tolvane::hostsim {

using Microsoft::WRL::ComPtr;

namespace {

// Our own library id: the library exists only while a simulated host runs.
constexpr GUID kLibraryId = {
    0x5C1E7A20, 0x3B4D, 0x4E8F, {0x9A, 0x61, 0x2D, 0x7C, 0x40, 0x15, 0xB3, 0x96}};
constexpr WORD kMajorVersion = 1;
constexpr WORD kMinorVersion = 0;

// What a by-reference parameter's type points at, and the element of an array.
struct PointedAt {
    TYPEDESC pointee{};
    TYPEDESC element{};
};

void Describe(sim::ParameterType type, ELEMDESC& parameter, PointedAt& inner) {
    switch (type) {
        case sim::ParameterType::Variant:
            parameter.tdesc.vt = VT_VARIANT;
            parameter.paramdesc.wParamFlags = PARAMFLAG_FIN;
            return;
        case sim::ParameterType::Double:
            parameter.tdesc.vt = VT_R8;
            parameter.paramdesc.wParamFlags = PARAMFLAG_FIN;
            return;
        case sim::ParameterType::Int32Ref:
            inner.pointee.vt = VT_I4;
            break;
        case sim::ParameterType::DoubleRef:
            inner.pointee.vt = VT_R8;
            break;
        case sim::ParameterType::DoubleArrayRef:
            inner.element.vt = VT_R8;
            inner.pointee.vt = VT_SAFEARRAY;
            inner.pointee.lptdesc = &inner.element;
            break;
    }
    parameter.tdesc.vt = VT_PTR;
    parameter.tdesc.lptdesc = &inner.pointee;
    parameter.paramdesc.wParamFlags = PARAMFLAG_FIN | PARAMFLAG_FOUT;
}

void DescribeResult(sim::DeclaredResult result, FUNCDESC& function) {
    switch (result) {
        case sim::DeclaredResult::Variant:
            function.elemdescFunc.tdesc.vt = VT_VARIANT;
            return;
        case sim::DeclaredResult::Enumerator:
            function.elemdescFunc.tdesc.vt = VT_UNKNOWN;
            function.wFuncFlags = FUNCFLAG_FRESTRICTED;
            return;
    }
}

HRESULT AddMember(ICreateTypeInfo& info, UINT index, const sim::MemberDeclaration& member) {
    const std::size_t count = member.parameters.size();
    std::vector<ELEMDESC> parameters(count);
    std::vector<PointedAt> inner(count);  // never resized: the descriptions point into it
    for (std::size_t at = 0; at < count; ++at) {
        Describe(member.parameters[at], parameters[at], inner[at]);
    }
    FUNCDESC function{};
    function.memid = member.id;
    function.lprgelemdescParam = parameters.data();
    function.funckind = FUNC_DISPATCH;
    function.invkind = member.kind == sim::DeclaredKind::Method ? INVOKE_FUNC : INVOKE_PROPERTYGET;
    function.callconv = CC_STDCALL;
    function.cParams = static_cast<SHORT>(count);
    DescribeResult(member.result, function);
    HRESULT result = info.AddFuncDesc(index, &function);
    if (FAILED(result)) return result;
    std::wstring name = windows::Widen(member.name);
    LPOLESTR names[] = {name.data()};
    return info.SetFuncAndParamNames(index, names, 1);
}

HRESULT AddDispinterface(ICreateTypeLib2& library, ITypeInfo& dispatch,
                         const sim::InterfaceDeclaration& declared) {
    ComPtr<ICreateTypeInfo> info;
    std::wstring name = windows::Widen(declared.name);
    HRESULT result = library.CreateTypeInfo(name.data(), TKIND_DISPATCH, info.GetAddressOf());
    if (FAILED(result)) return result;
    const GUID id = com::ToGuid(declared.id);
    HREFTYPE base = 0;
    if (FAILED(result = info->SetGuid(id))) return result;
    if (FAILED(result = info->SetTypeFlags(TYPEFLAG_FDISPATCHABLE))) return result;
    if (FAILED(result = info->AddRefTypeInfo(&dispatch, &base))) return result;
    if (FAILED(result = info->AddImplType(0, base))) return result;
    for (UINT index = 0; index < declared.members.size(); ++index) {
        if (FAILED(result = AddMember(*info.Get(), index, declared.members[index]))) return result;
    }
    return info->LayOut();
}

// Builds the library in `path` step by step; the first failing step is named.
std::optional<std::string> WriteLibrary(const std::wstring& path,
                                        const sim::HostDeclarations& declarations) {
    ComPtr<ITypeLib> standard;
    HRESULT result = LoadTypeLib(L"stdole2.tlb", standard.GetAddressOf());
    if (FAILED(result)) return StepFailed("Loading stdole2.tlb", result);
    ComPtr<ITypeInfo> dispatch;
    result = standard->GetTypeInfoOfGuid(IID_IDispatch, dispatch.GetAddressOf());
    if (FAILED(result)) return StepFailed("Finding IDispatch in stdole2.tlb", result);

    ComPtr<ICreateTypeLib2> library;
    result = CreateTypeLib2(SYS_WIN64, path.c_str(), library.GetAddressOf());
    if (FAILED(result)) return StepFailed("CreateTypeLib2", result);
    library->SetGuid(kLibraryId);
    library->SetName(const_cast<LPOLESTR>(L"TolvaneSimulatedHost"));
    library->SetVersion(kMajorVersion, kMinorVersion);
    library->SetLcid(LOCALE_NEUTRAL);
    for (const sim::InterfaceDeclaration& declared : declarations.Interfaces()) {
        result = AddDispinterface(*library.Get(), *dispatch.Get(), declared);
        if (FAILED(result)) {
            return StepFailed(std::string("Describing the host interface ") + declared.name,
                              result);
        }
    }
    result = library->SaveAllChanges();
    if (FAILED(result)) return StepFailed("Saving the type library", result);
    return std::nullopt;
}

}  // namespace

std::optional<std::string> HostTypeLibrary::Register(const std::wstring& path,
                                                     const sim::HostDeclarations& declarations) {
    path_ = path;
    if (auto failure = WriteLibrary(path, declarations)) return failure;
    ComPtr<ITypeLib> written;
    HRESULT result = LoadTypeLibEx(path.c_str(), REGKIND_NONE, written.GetAddressOf());
    if (FAILED(result)) return StepFailed("Loading the written type library", result);
    // For the machine, as the class name is (host_registration.h).
    result = RegisterTypeLib(written.Get(), const_cast<LPOLESTR>(path.c_str()), nullptr);
    if (FAILED(result)) return StepFailed("RegisterTypeLib", result);
    registered_ = true;
    return std::nullopt;
}

HostTypeLibrary::~HostTypeLibrary() {
    if (registered_) {
        UnRegisterTypeLib(kLibraryId, kMajorVersion, kMinorVersion, LOCALE_NEUTRAL, SYS_WIN64);
    }
    if (!path_.empty()) DeleteFileW(path_.c_str());
}

}  // namespace tolvane::hostsim
