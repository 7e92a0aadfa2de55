// The member's object has the vtable its type information describes: IDispatch's seven
// entries, then the member. Wine's standard dispatch reaches it only through that vtable.
#include "tests/tools/hostsim/declared_members.h"

#include <utility>

#include "host/com/unknown_object.h"
#include "tools/hostsim/step_failure.h"

namespace tolvane::hostsim::testing {

using Microsoft::WRL::ComPtr;

namespace {

// Only the standard dispatch calls into these objects, and only through the member's entry.
struct NoParameterEntry : IDispatch {
    // Member must stay the first virtual function declared here. That puts it right after the
    // seven inherited entries, at the offset Describe writes into oVft; another one before it
    // would be called in its place.
    virtual HRESULT STDMETHODCALLTYPE Member(IDispatch** result) = 0;
};
// The parameters must match the ones Describe declares, a VT_I2 and then the returned pointer,
// because the call is built from the type information and not from this declaration.
struct ShortParameterEntry : IDispatch {
    virtual HRESULT STDMETHODCALLTYPE Member(short index, IDispatch** result) = 0;
};

// What both kinds of member object share: a reference count, the log and the result.
template <typename Entry, typename Derived>
class MemberObject : public com::UnknownObject<Derived, Entry> {
public:
    // The ComPtr takes a reference of its own to `result`, so the caller keeps the one it had.
    MemberObject(std::shared_ptr<MemberLog> log, IDispatch* result)
        : log_(std::move(log)), result_(result) {}

    static bool Answers(REFIID iid) { return IsEqualIID(iid, IID_IDispatch); }
    // The standard dispatch answers these itself.
    HRESULT STDMETHODCALLTYPE GetTypeInfoCount(UINT*) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE GetTypeInfo(UINT, LCID, ITypeInfo**) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE GetIDsOfNames(REFIID, LPOLESTR*, UINT, LCID, DISPID*) override {
        return E_NOTIMPL;
    }
    // A call that arrived here instead of at the member's own entry would fail and leave no run in
    // the log.
    HRESULT STDMETHODCALLTYPE Invoke(DISPID, REFIID, LCID, WORD, DISPPARAMS*, VARIANT*, EXCEPINFO*,
                                     UINT*) override {
        return E_NOTIMPL;
    }

protected:
    // Logs the run before handing out the result, which must not be null because AddRef is called
    // on it.
    HRESULT Ran(std::vector<short> arguments, IDispatch** result) {
        log_->runs.push_back(std::move(arguments));
        *result = result_.Get();
        // The reference handed to the caller, which has to release it; `result_` keeps its own for
        // the next call.
        result_->AddRef();
        return S_OK;
    }

private:
    std::shared_ptr<MemberLog> log_;
    ComPtr<IDispatch> result_;
};

class NoParameterMember final : public MemberObject<NoParameterEntry, NoParameterMember> {
public:
    using MemberObject::MemberObject;
    // Logs an empty argument list, so the number of runs still counts the call.
    HRESULT STDMETHODCALLTYPE Member(IDispatch** result) override { return Ran({}, result); }
};

class ShortParameterMember final : public MemberObject<ShortParameterEntry, ShortParameterMember> {
public:
    using MemberObject::MemberObject;
    HRESULT STDMETHODCALLTYPE Member(short index, IDispatch** result) override {
        return Ran({index}, result);
    }
};

// An interface id of our own; each library holds one interface only.
constexpr GUID kInterfaceId = {
    0x3D8B6E51, 0x92A4, 0x4F07, {0xB1, 0x5C, 0x6E, 0x20, 0xD4, 0x7A, 0x19, 0x83}};

// The dual interface with the member as its one function after IDispatch's.
HRESULT Describe(const DeclaredMember& member, ComPtr<ITypeInfo>& described, std::string& step) {
    // Set before the work it names, here and below, so that on an early return the caller can tell
    // which step the status belongs to.
    step = "Loading IDispatch from stdole2.tlb";
    ComPtr<ITypeLib> standard;
    HRESULT result = LoadTypeLib(L"stdole2.tlb", standard.GetAddressOf());
    ComPtr<ITypeInfo> dispatch;
    if (SUCCEEDED(result)) {
        result = standard->GetTypeInfoOfGuid(IID_IDispatch, dispatch.GetAddressOf());
    }
    if (FAILED(result)) return result;

    step = "Creating the interface";
    ComPtr<ICreateTypeLib2> library;
    // Never saved: the library lives in memory for the length of the test.
    if (FAILED(result = CreateTypeLib2(SYS_WIN64, L"dispatch-rules.tlb", &library))) {
        return result;
    }
    ComPtr<ICreateTypeInfo> info;
    result = library->CreateTypeInfo(const_cast<LPOLESTR>(member.name), TKIND_INTERFACE, &info);
    if (FAILED(result)) return result;
    HREFTYPE base = 0;
    if (FAILED(result = info->SetGuid(kInterfaceId))) return result;
    if (FAILED(result = info->SetTypeFlags(TYPEFLAG_FDUAL | TYPEFLAG_FOLEAUTOMATION))) {
        return result;
    }
    // AddImplType needs the handle that this call gives for IDispatch, so the order is fixed.
    // Index 0 makes it the base interface.
    if (FAILED(result = info->AddRefTypeInfo(dispatch.Get(), &base))) return result;
    if (FAILED(result = info->AddImplType(0, base))) return result;

    step = "Declaring the member";
    // `returned` points to this description, so it has to live until AddFuncDesc has read it.
    TYPEDESC object{};
    object.vt = VT_DISPATCH;
    ELEMDESC parameters[2] = {};
    parameters[0].tdesc.vt = VT_I2;
    parameters[0].paramdesc.wParamFlags = PARAMFLAG_FIN;
    // The returned object comes after the parameters. With one parameter it is entry 1 and the
    // short stays in entry 0; with none it is entry 0, and the lines below overwrite the type and
    // flags set for the short. The array has room for no more than one parameter.
    ELEMDESC& returned = parameters[member.parameters];
    returned.tdesc.vt = VT_PTR;
    returned.tdesc.lptdesc = &object;
    // FRETVAL makes this pointer the result of the call, so a caller through Invoke does not pass
    // it as an argument.
    returned.paramdesc.wParamFlags = PARAMFLAG_FOUT | PARAMFLAG_FRETVAL;
    FUNCDESC function{};
    function.memid = member.id;
    function.lprgelemdescParam = parameters;
    function.funckind = FUNC_PUREVIRTUAL;
    function.invkind = member.kind == sim::DeclaredKind::Method ? INVOKE_FUNC : INVOKE_PROPERTYGET;
    function.callconv = CC_STDCALL;
    // Counts the returned pointer too: 1 for a member without parameters, 2 with the short.
    function.cParams = static_cast<SHORT>(member.parameters + 1);
    // Three entries of IUnknown and four of IDispatch come first; with 8-byte pointers the offset
    // is 56.
    function.oVft = 7 * sizeof(void*);
    function.elemdescFunc.tdesc.vt = VT_HRESULT;
    if (FAILED(result = info->AddFuncDesc(0, &function))) return result;
    LPOLESTR names[] = {const_cast<LPOLESTR>(member.name), const_cast<LPOLESTR>(L"Index")};
    // The member's own name counts as the first, so a member without parameters passes one name
    // and "Index" is left out. The returned pointer gets no name.
    result = info->SetFuncAndParamNames(0, names, static_cast<UINT>(member.parameters + 1));
    if (FAILED(result)) return result;

    step = "Laying out the interface";
    if (FAILED(result = info->LayOut())) return result;
    return info.As(&described);
}

}  // namespace

// Describes the member, creates the object that implements it and puts the standard dispatch in
// front. `failure` is written only when nothing is returned.
std::optional<ServedMember> Serve(const DeclaredMember& member, IDispatch* result,
                                  std::string& failure) {
    ComPtr<ITypeInfo> described;
    std::string step;
    if (const HRESULT status = Describe(member, described, step); FAILED(status)) {
        failure = StepFailed(step, status);
        return std::nullopt;
    }
    ServedMember served;
    served.log = std::make_shared<MemberLog>();
    // The class must have the signature that Describe declared for the same number of parameters,
    // since the dispatch calls it by the type information alone.
    const ComPtr<IDispatch> entry =
        member.parameters == 0
            ? com::AdoptNew<IDispatch>(new NoParameterMember(served.log, result))
            : com::AdoptNew<IDispatch>(new ShortParameterMember(served.log, result));
    served.implementation = entry;
    ComPtr<IUnknown> standard;
    const HRESULT created =
        CreateStdDispatch(nullptr, entry.Get(), described.Get(), standard.GetAddressOf());
    if (SUCCEEDED(created)) standard.As(&served.dispatch);
    // Covers both a failed creation and an object that does not answer for IDispatch. In the
    // second case `created` holds a success code, so E_NOINTERFACE is reported instead.
    if (!served.dispatch) {
        failure = StepFailed("CreateStdDispatch", FAILED(created) ? created : E_NOINTERFACE);
        return std::nullopt;
    }
    return served;
}

}  // namespace tolvane::hostsim::testing
