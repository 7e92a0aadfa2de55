// The type library hostsim registers for a run describes the host's members as the simulated
// host declares them, by default as the host publishes them: read back through COM's own
// type information, the nested occurrence has ThisAsOccurrence at 27 and no member 0, and
// a computation takes its density and accuracy by value and its outputs by reference, and
// both lists have _NewEnum, a restricted member whose result is an IUnknown.
#include <gtest/gtest.h>
#include <wrl/client.h>

#include <set>
#include <string>

#include "host/com/apartment.h"
#include "sim/host_declarations.h"
#include "tools/hostsim/serving/type_library.h"

namespace tolvane::hostsim::testing {
namespace {

using Microsoft::WRL::ComPtr;

std::wstring TemporaryPath() {
    wchar_t directory[MAX_PATH + 1] = {};
    GetTempPathW(MAX_PATH + 1, directory);
    return std::wstring(directory) + L"tolvane-type-library-test-" +
           std::to_wstring(GetCurrentProcessId()) + L".tlb";
}

ComPtr<ITypeInfo> InterfaceIn(ITypeLib& library, const wchar_t* id) {
    GUID guid{};
    CLSIDFromString(id, &guid);
    ComPtr<ITypeInfo> info;
    EXPECT_EQ(library.GetTypeInfoOfGuid(guid, info.GetAddressOf()), S_OK) << id;
    return info;
}

// The host's members among the functions, and the parameters of the one with `id`.
std::set<MEMBERID> MembersOf(ITypeInfo& info, MEMBERID id, std::string& parameters) {
    TYPEATTR* attributes = nullptr;
    std::set<MEMBERID> members;
    if (FAILED(info.GetTypeAttr(&attributes))) return members;
    for (UINT index = 0; index < attributes->cFuncs; ++index) {
        FUNCDESC* function = nullptr;
        if (FAILED(info.GetFuncDesc(index, &function))) continue;
        // IUnknown's and IDispatch's own functions, which a dispinterface lists too, have ids
        // of their own from 0x60000000 on.
        if (function->memid < 0x60000000) members.insert(function->memid);
        for (SHORT at = 0; function->memid == id && at < function->cParams; ++at) {
            const TYPEDESC* type = &function->lprgelemdescParam[at].tdesc;
            std::string text;
            for (; type->vt == VT_PTR || type->vt == VT_SAFEARRAY; type = type->lptdesc) {
                text += type->vt == VT_PTR ? "*" : "array of ";
            }
            text += type->vt == VT_R8 ? "double" : type->vt == VT_I4 ? "long" : "other";
            parameters += (parameters.empty() ? "" : ", ") + text;
        }
        info.ReleaseFuncDesc(function);
    }
    info.ReleaseTypeAttr(attributes);
    return members;
}

// The result type of the member with `id` and whether it is restricted: "unknown, restricted",
// "variant", or "other".
std::string ResultOf(ITypeInfo& info, MEMBERID id) {
    TYPEATTR* attributes = nullptr;
    std::string text = "not found";
    if (FAILED(info.GetTypeAttr(&attributes))) return text;
    for (UINT index = 0; index < attributes->cFuncs; ++index) {
        FUNCDESC* function = nullptr;
        if (FAILED(info.GetFuncDesc(index, &function))) continue;
        if (function->memid == id) {
            const VARTYPE type = function->elemdescFunc.tdesc.vt;
            text = type == VT_UNKNOWN ? "unknown" : type == VT_VARIANT ? "variant" : "other";
            if (function->wFuncFlags & FUNCFLAG_FRESTRICTED) text += ", restricted";
        }
        info.ReleaseFuncDesc(function);
    }
    info.ReleaseTypeAttr(attributes);
    return text;
}

TEST(TypeLibrary, DescribesThePublishedMembers) {
    const com::ApartmentGuard apartment;
    const std::wstring path = TemporaryPath();
    HostTypeLibrary library;
    const auto failure = library.Register(path, sim::HostDeclarations(sim::DeclarationChoices{}));
    ASSERT_FALSE(failure) << *failure;
    ComPtr<ITypeLib> written;
    ASSERT_EQ(LoadTypeLibEx(path.c_str(), REGKIND_NONE, written.GetAddressOf()), S_OK);

    const ComPtr<ITypeInfo> nested =
        InterfaceIn(*written.Get(), L"{C32A477B-8C85-11D3-9737-0060973828B5}");
    ASSERT_TRUE(nested);
    LPOLESTR name = const_cast<LPOLESTR>(L"ThisAsOccurrence");
    MEMBERID as_top = MEMBERID_NIL;
    EXPECT_EQ(nested->GetIDsOfNames(&name, 1, &as_top), S_OK);
    EXPECT_EQ(as_top, 27);
    std::string none;
    EXPECT_EQ(MembersOf(*nested.Get(), MEMBERID_NIL, none), (std::set<MEMBERID>{6, 9, 12, 27}));

    // Both lists walk with For Each through _NewEnum, at -4: an IUnknown and restricted, where
    // Count is a VARIANT as every other member.
    for (const wchar_t* list :
         {L"{7AD88CC9-E2F4-11D2-BED3-080036B4D502}", L"{C32A477A-8C85-11D3-9737-0060973828B5}"}) {
        const ComPtr<ITypeInfo> declared = InterfaceIn(*written.Get(), list);
        ASSERT_TRUE(declared);
        LPOLESTR enumerator_name = const_cast<LPOLESTR>(L"_NewEnum");
        MEMBERID enumerator = MEMBERID_NIL;
        EXPECT_EQ(declared->GetIDsOfNames(&enumerator_name, 1, &enumerator), S_OK);
        EXPECT_EQ(enumerator, -4);
        EXPECT_EQ(ResultOf(*declared.Get(), -4), "unknown, restricted");
        LPOLESTR count_name = const_cast<LPOLESTR>(L"Count");
        MEMBERID count = MEMBERID_NIL;
        EXPECT_EQ(declared->GetIDsOfNames(&count_name, 1, &count), S_OK);
        EXPECT_EQ(ResultOf(*declared.Get(), count), "variant");
    }

    const ComPtr<ITypeInfo> model =
        InterfaceIn(*written.Get(), L"{49852F7F-A403-11CE-818E-0800363A1E02}");
    ASSERT_TRUE(model);
    std::string computed;
    EXPECT_EQ(MembersOf(*model.Get(), 36, computed), (std::set<MEMBERID>{36, 37}));
    EXPECT_EQ(computed,
              "double, double, *double, *double, *double, *array of double, *array of double, "
              "*array of double, *array of double, *array of double, *array of double, *double, "
              "*long");
}

}  // namespace
}  // namespace tolvane::hostsim::testing
