// The members' objects have the vtable their type information describes: IDispatch's seven
// entries, then the member. Wine's standard dispatch reaches them only through that vtable.
#include "tests/tools/hostsim/serving/declared_members.h"

#include <utility>

#include "host/com/unknown_object.h"
#include "tools/hostsim/step_failure.h"

namespace tolvane::hostsim::testing {

using Microsoft::WRL::ComPtr;

namespace {

// Only the standard dispatch calls into these objects, and only through the member's entry.
struct NoParameterEntry : IDispatch {
    // As the only virtual function added to IDispatch, Member takes vtable index 7, where
    // AddMember declares it. Another virtual function ahead of it would shift it, and the dispatch
    // would call the wrong entry.
    virtual HRESULT STDMETHODCALLTYPE Member(IDispatch** result) = 0;
};
// The parameter types have to agree with what Describe declares, a VT_I2 and then a pointer to an
// IDispatch pointer, because the call is built from the description and not from this signature.
struct ShortParameterEntry : IDispatch {
    virtual HRESULT STDMETHODCALLTYPE Member(short index, IDispatch** result) = 0;
};
struct IndexEntry : IDispatch {
    virtual HRESULT STDMETHODCALLTYPE Member(VARIANT index, VARIANT* result) = 0;
};
// The parameter order here must match the declared list that comes with Signature::UserProperties.
// The same holds for the two structures below.
struct UserPropertiesEntry : IDispatch {
    virtual HRESULT STDMETHODCALLTYPE Member(double* volume, double* area, double* mass,
                                             SAFEARRAY** array1, SAFEARRAY** array2,
                                             SAFEARRAY** array3, SAFEARRAY** array4,
                                             SAFEARRAY** array5, SAFEARRAY** array6,
                                             VARIANT* result) = 0;
};
// The status comes first, and density and accuracy are passed by reference.
struct StoredPropertiesEntry : IDispatch {
    virtual HRESULT STDMETHODCALLTYPE Member(long* status, double* density, double* accuracy,
                                             double* volume, double* area, double* mass,
                                             SAFEARRAY** array1, SAFEARRAY** array2,
                                             SAFEARRAY** array3, SAFEARRAY** array4,
                                             SAFEARRAY** array5, SAFEARRAY** array6,
                                             double* relative_accuracy, VARIANT* result) = 0;
};
// Density and accuracy are passed by value here and the status comes last, unlike in the stored
// form. Both have thirteen parameters before the result, so the count alone cannot tell them
// apart.
struct ComputedPropertiesEntry : IDispatch {
    virtual HRESULT STDMETHODCALLTYPE Member(double density, double accuracy, double* volume,
                                             double* area, double* mass, SAFEARRAY** array1,
                                             SAFEARRAY** array2, SAFEARRAY** array3,
                                             SAFEARRAY** array4, SAFEARRAY** array5,
                                             SAFEARRAY** array6, double* relative_accuracy,
                                             long* status, VARIANT* result) = 0;
};

// What every member object shares: a reference count and IDispatch's own entries, which the
// standard dispatch answers itself.
template <typename Entry, typename Derived>
class EntryObject : public com::UnknownObject<Derived, Entry> {
public:
    // Says yes to IDispatch only. The described interface's own id, kInterfaceId, is not answered
    // here.
    static bool Answers(REFIID iid) { return IsEqualIID(iid, IID_IDispatch); }
    HRESULT STDMETHODCALLTYPE GetTypeInfoCount(UINT*) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE GetTypeInfo(UINT, LCID, ITypeInfo**) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE GetIDsOfNames(REFIID, LPOLESTR*, UINT, LCID, DISPID*) override {
        return E_NOTIMPL;
    }
    // A call that reached the object's own Invoke would fail with E_NOTIMPL and leave no run in
    // the log, so it cannot pass for one made through the vtable entry.
    HRESULT STDMETHODCALLTYPE Invoke(DISPID, REFIID, LCID, WORD, DISPPARAMS*, VARIANT*, EXCEPINFO*,
                                     UINT*) override {
        return E_NOTIMPL;
    }
};

// A member that returns an object: it logs the shorts it received and hands out the result.
template <typename Entry, typename Derived>
class MemberObject : public EntryObject<Entry, Derived> {
public:
    // The log is shared with the Served that the test holds. The result gets a reference of its
    // own, which lasts as long as this object.
    MemberObject(std::shared_ptr<MemberLog> log, IDispatch* result)
        : log_(std::move(log)), result_(result) {}

protected:
    HRESULT Ran(std::vector<short> arguments, IDispatch** result) {
        // Logged on every run, even with an empty list, so the number of entries is the number of
        // runs.
        log_->runs.push_back(std::move(arguments));
        *result = result_.Get();
        // The caller receives a reference that it must release, so one is added for it. The result
        // must not be null, since it is used here without a check.
        result_->AddRef();
        return S_OK;
    }

private:
    std::shared_ptr<MemberLog> log_;
    ComPtr<IDispatch> result_;
};

// Passes its own type to the base, as UnknownObject takes the derived class as a template
// argument.
class NoParameterMember final : public MemberObject<NoParameterEntry, NoParameterMember> {
public:
    using MemberObject::MemberObject;
    HRESULT STDMETHODCALLTYPE Member(IDispatch** result) override { return Ran({}, result); }
};

class ShortParameterMember final : public MemberObject<ShortParameterEntry, ShortParameterMember> {
public:
    using MemberObject::MemberObject;
    // The index arrives already converted to a short by the dispatch, and is logged as a list of
    // one.
    HRESULT STDMETHODCALLTYPE Member(short index, IDispatch** result) override {
        return Ran({index}, result);
    }
};

// Adds the by-reference flag to the type and keeps only the address: VT_R8, which is 5, becomes
// 0x4005. The variable is never read, so `number` stays 0. The cast is needed because the OR of
// two VARTYPEs yields an int.
Received Pointer(VARTYPE type, const void* variable) {
    return {static_cast<VARTYPE>(VT_BYREF | type), variable};
}
Received Number(double value) { return {VT_R8, nullptr, value}; }
// Records the address of the caller's array pointer, not the array itself, with the type 0x6005:
// by reference, array and VT_R8 together.
Received Array(SAFEARRAY** slot) { return Pointer(VT_ARRAY | VT_R8, slot); }

// A VARIANT as it came: a reference keeps what it points at, a number its value.
Received Held(const VARIANT& variant) {
    Received received{V_VT(&variant)};
    // A reference is recorded by address alone, without reading the variable. The address is good
    // for comparison, but may be followed only while the caller's variable exists.
    if (V_ISBYREF(&variant)) {
        received.points_at = V_BYREF(&variant);
        return received;
    }
    // The type code stays as it came, so a short 1 is logged as VT_I2 with the number 1 and not as
    // a double.
    switch (V_VT(&variant)) {
        case VT_I2:
            received.number = V_I2(&variant);
            break;
        case VT_I4:
            received.number = V_I4(&variant);
            break;
        case VT_R8:
            received.number = V_R8(&variant);
            break;
        case VT_BOOL:
            // VARIANT_TRUE is logged as -1, its stored value, not as 1.
            received.number = V_BOOL(&variant);
            break;
        // Other types, such as texts and objects, keep their type code with the number 0 and no
        // address.
        default:
            break;
    }
    return received;
}

// A member with parameters: it logs what they received and returns an empty VARIANT.
template <typename Entry, typename Derived>
class ParameterObject : public EntryObject<Entry, Derived> {
public:
    explicit ParameterObject(std::shared_ptr<ParameterLog> log) : log_(std::move(log)) {}

protected:
    HRESULT Ran(std::vector<Received> received, VARIANT* result) {
        // The records hold plain values and addresses, so the log owns nothing of the caller's
        // arguments.
        log_->runs.push_back(std::move(received));
        // Initialised rather than cleared, because an out parameter may arrive with undefined
        // contents, and clearing those could free a stray pointer.
        VariantInit(result);
        return S_OK;
    }

private:
    std::shared_ptr<ParameterLog> log_;
};

class IndexMember final : public ParameterObject<IndexEntry, IndexMember> {
public:
    using ParameterObject::ParameterObject;
    // The VARIANT comes by value and is logged as the caller passed it, including whether it was a
    // reference.
    HRESULT STDMETHODCALLTYPE Member(VARIANT index, VARIANT* result) override {
        return Ran({Held(index)}, result);
    }
};

class UserPropertiesMember final
    : public ParameterObject<UserPropertiesEntry, UserPropertiesMember> {
public:
    using ParameterObject::ParameterObject;
    HRESULT STDMETHODCALLTYPE Member(double* volume, double* area, double* mass, SAFEARRAY** array1,
                                     SAFEARRAY** array2, SAFEARRAY** array3, SAFEARRAY** array4,
                                     SAFEARRAY** array5, SAFEARRAY** array6,
                                     VARIANT* result) override {
        // The list follows the parameter order, so entry n in the log belongs to parameter n:
        // three numbers by reference, then the six arrays.
        return Ran(
            {Pointer(VT_R8, volume), Pointer(VT_R8, area), Pointer(VT_R8, mass), Array(array1),
             Array(array2), Array(array3), Array(array4), Array(array5), Array(array6)},
            result);
    }
};

class StoredPropertiesMember final
    : public ParameterObject<StoredPropertiesEntry, StoredPropertiesMember> {
public:
    using ParameterObject::ParameterObject;
    HRESULT STDMETHODCALLTYPE Member(long* status, double* density, double* accuracy,
                                     double* volume, double* area, double* mass, SAFEARRAY** array1,
                                     SAFEARRAY** array2, SAFEARRAY** array3, SAFEARRAY** array4,
                                     SAFEARRAY** array5, SAFEARRAY** array6,
                                     double* relative_accuracy, VARIANT* result) override {
        // Density and accuracy are logged by address, not value. A test can compare those
        // addresses with the variables it passed to see whether they arrived unchanged.
        return Ran({Pointer(VT_I4, status), Pointer(VT_R8, density), Pointer(VT_R8, accuracy),
                    Pointer(VT_R8, volume), Pointer(VT_R8, area), Pointer(VT_R8, mass),
                    Array(array1), Array(array2), Array(array3), Array(array4), Array(array5),
                    Array(array6), Pointer(VT_R8, relative_accuracy)},
                   result);
    }
};

class ComputedPropertiesMember final
    : public ParameterObject<ComputedPropertiesEntry, ComputedPropertiesMember> {
public:
    using ParameterObject::ParameterObject;
    HRESULT STDMETHODCALLTYPE Member(double density, double accuracy, double* volume, double* area,
                                     double* mass, SAFEARRAY** array1, SAFEARRAY** array2,
                                     SAFEARRAY** array3, SAFEARRAY** array4, SAFEARRAY** array5,
                                     SAFEARRAY** array6, double* relative_accuracy, long* status,
                                     VARIANT* result) override {
        // The first two entries carry values and have no address. The other eleven are addresses
        // with `number` left at 0.
        return Ran({Number(density), Number(accuracy), Pointer(VT_R8, volume), Pointer(VT_R8, area),
                    Pointer(VT_R8, mass), Array(array1), Array(array2), Array(array3),
                    Array(array4), Array(array5), Array(array6), Pointer(VT_R8, relative_accuracy),
                    Pointer(VT_I4, status)},
                   result);
    }
};

// Chooses the object by signature alone. Its Member must fit the parameters that Describe
// declared, and nothing here compares the two.
ComPtr<IDispatch> NewParameterObject(Signature signature, std::shared_ptr<ParameterLog> log) {
    switch (signature) {
        case Signature::Index:
            return com::AdoptNew<IDispatch>(new IndexMember(std::move(log)));
        case Signature::UserProperties:
            return com::AdoptNew<IDispatch>(new UserPropertiesMember(std::move(log)));
        case Signature::StoredProperties:
            return com::AdoptNew<IDispatch>(new StoredPropertiesMember(std::move(log)));
        case Signature::ComputedProperties:
            // Leaves the switch for the return below, which gives the function a result on every
            // path. A value outside the enumeration would end up there too.
            break;
    }
    return com::AdoptNew<IDispatch>(new ComputedPropertiesMember(std::move(log)));
}

// An interface id of our own; each library holds one interface only.
constexpr GUID kInterfaceId = {
    0x3D8B6E51, 0x92A4, 0x4F07, {0xB1, 0x5C, 0x6E, 0x20, 0xD4, 0x7A, 0x19, 0x83}};

// A dual interface of the name, deriving from IDispatch as stdole2 describes it, in a library
// of its own that `info` keeps.
HRESULT NewInterface(const wchar_t* name, ComPtr<ICreateTypeInfo>& info, std::string& step) {
    // `step` is set before each stage, so that when a call fails the caller can name the stage
    // that was under way. After a success it still names the last stage and means nothing.
    step = "Loading IDispatch from stdole2.tlb";
    ComPtr<ITypeLib> standard;
    HRESULT result = LoadTypeLib(L"stdole2.tlb", standard.GetAddressOf());
    ComPtr<ITypeInfo> dispatch;
    // Skipped when the library did not load, since `standard` is then empty. The check below
    // covers both calls.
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
    result = library->CreateTypeInfo(const_cast<LPOLESTR>(name), TKIND_INTERFACE, &info);
    if (FAILED(result)) return result;
    HREFTYPE base = 0;
    if (FAILED(result = info->SetGuid(kInterfaceId))) return result;
    // The type is created as a plain interface. The dual flag marks it as callable both through
    // IDispatch and through its vtable, which is the way the standard dispatch reaches the member.
    if (FAILED(result = info->SetTypeFlags(TYPEFLAG_FDUAL | TYPEFLAG_FOLEAUTOMATION))) {
        return result;
    }
    // IDispatch is described in another library, so it first needs a reference handle in this one.
    // AddImplType then takes that handle as the base at index 0.
    if (FAILED(result = info->AddRefTypeInfo(dispatch.Get(), &base))) return result;
    return info->AddImplType(0, base);
}

// The member as the interface's one function after IDispatch's, the last parameter its
// result; then the interface laid out.
HRESULT AddMember(ICreateTypeInfo& info, DISPID id, INVOKEKIND kind,
                  std::vector<ELEMDESC>& parameters, std::vector<LPOLESTR> names,
                  ComPtr<ITypeInfo>& described, std::string& step) {
    step = "Declaring the member";
    FUNCDESC function{};
    function.memid = id;
    function.lprgelemdescParam = parameters.data();
    function.funckind = FUNC_PUREVIRTUAL;
    function.invkind = kind;
    function.callconv = CC_STDCALL;
    // Includes the result parameter, so a member with one short counts 2.
    function.cParams = static_cast<SHORT>(parameters.size());
    // IUnknown's three entries and IDispatch's four come first. The offset is in bytes, so it is
    // 56 with 8-byte pointers, and it must point at Member in the entry structures above.
    function.oVft = 7 * sizeof(void*);
    // The function itself returns an HRESULT. The value the caller sees comes from the last
    // parameter, which is marked as the return value.
    function.elemdescFunc.tdesc.vt = VT_HRESULT;
    HRESULT result = info.AddFuncDesc(0, &function);
    if (FAILED(result)) return result;
    // The function's name comes first, then its parameters' names. The list may stop early, as it
    // does for members with many parameters, where only the function is named.
    result = info.SetFuncAndParamNames(0, names.data(), static_cast<UINT>(names.size()));
    if (FAILED(result)) return result;

    step = "Laying out the interface";
    // Has to follow the function's declaration, because it completes the layout of what has been
    // declared. Only then is the description asked for as an ITypeInfo.
    if (FAILED(result = info.LayOut())) return result;
    return info.QueryInterface(IID_PPV_ARGS(described.GetAddressOf()));
}

HRESULT Describe(const DeclaredMember& member, ComPtr<ITypeInfo>& described, std::string& step) {
    ComPtr<ICreateTypeInfo> info;
    HRESULT result = NewInterface(member.name, info, step);
    if (FAILED(result)) return result;
    // The result's type points at this local, so it must last until AddMember has returned.
    TYPEDESC object{};
    object.vt = VT_DISPATCH;
    // One element more than the parameters, for the result. With no parameters, the first element
    // is also the last: the short written next is then overwritten in type, pointer and flags by
    // the result below. With one parameter they are separate elements.
    std::vector<ELEMDESC> parameters(member.parameters + 1);
    parameters[0].tdesc.vt = VT_I2;
    parameters[0].paramdesc.wParamFlags = PARAMFLAG_FIN;
    ELEMDESC& returned = parameters.back();
    // A pointer to VT_DISPATCH, which is itself an interface pointer, so it describes the
    // IDispatch** that Member takes.
    returned.tdesc.vt = VT_PTR;
    returned.tdesc.lptdesc = &object;
    returned.paramdesc.wParamFlags = PARAMFLAG_FOUT | PARAMFLAG_FRETVAL;
    std::vector<LPOLESTR> names = {const_cast<LPOLESTR>(member.name)};
    // Only a member with a parameter has a second name to give. The result stays unnamed.
    if (member.parameters == 1) names.push_back(const_cast<LPOLESTR>(L"Index"));
    const INVOKEKIND kind =
        member.kind == sim::DeclaredKind::Method ? INVOKE_FUNC : INVOKE_PROPERTYGET;
    return AddMember(*info.Get(), member.id, kind, parameters, names, described, step);
}

HRESULT Describe(const ParameterMember& member, ComPtr<ITypeInfo>& described, std::string& step) {
    ComPtr<ICreateTypeInfo> info;
    HRESULT result = NewInterface(member.name, info, step);
    if (FAILED(result)) return result;
    const std::size_t count = member.parameters.size();
    // Never resized: the descriptions point into them.
    std::vector<ELEMDESC> parameters(count + 1);
    // The type a by-reference parameter points at, with one more for the result. `elements` holds
    // the element types of arrays and needs no extra place, as the result is no array.
    std::vector<TYPEDESC> pointees(count + 1);
    std::vector<TYPEDESC> elements(count);
    for (std::size_t at = 0; at < count; ++at) {
        const DeclaredParameter& declared = member.parameters[at];
        // `type` is where the declared type gets written: the parameter itself, or what it points
        // at once the branch below has moved it. A by-reference array thus becomes VT_PTR, then
        // VT_SAFEARRAY, then VT_R8, while a double by value is just VT_R8.
        TYPEDESC* type = &parameters[at].tdesc;
        if (declared.by_reference) {
            type->vt = VT_PTR;
            type->lptdesc = &pointees[at];
            type = &pointees[at];
        }
        type->vt = declared.type;
        if (declared.type == VT_SAFEARRAY) {
            // Arrays are described as holding doubles, whatever the parameter, since
            // DeclaredParameter has no field for an element type.
            elements[at].vt = VT_R8;
            type->lptdesc = &elements[at];
        }
        parameters[at].paramdesc.wParamFlags = declared.flags;
    }
    // The last place describes the result as a pointer to a VARIANT, which is the last parameter
    // of the entry structures for these members.
    pointees[count].vt = VT_VARIANT;
    parameters[count].tdesc.vt = VT_PTR;
    parameters[count].tdesc.lptdesc = &pointees[count];
    parameters[count].paramdesc.wParamFlags = PARAMFLAG_FOUT | PARAMFLAG_FRETVAL;
    return AddMember(*info.Get(), member.id, INVOKE_FUNC, parameters,
                     {const_cast<LPOLESTR>(member.name)}, described, step);
}

// The member described, its object made with a new log, and Wine's standard dispatch in front
// of it.
template <typename Log, typename Member, typename NewObject>
std::optional<Served<Log>> ServeThrough(const Member& member, NewObject new_object,
                                        std::string& failure) {
    ComPtr<ITypeInfo> described;
    std::string step;
    if (const HRESULT status = Describe(member, described, step); FAILED(status)) {
        failure = StepFailed(step, status);
        return std::nullopt;
    }
    Served<Log> served;
    // Each served member has a new log, so runs from an earlier one cannot appear in it. The
    // object and Served share it, so the test can read it after a call.
    served.log = std::make_shared<Log>();
    const ComPtr<IDispatch> entry = new_object(served.log);
    // CreateStdDispatch takes the object as a bare void pointer, so Served holds a reference of
    // its own. In Served it is declared before `dispatch` and so released after it.
    served.implementation = entry;
    ComPtr<IUnknown> standard;
    // The second argument must be the very pointer whose vtable the type information describes,
    // because the dispatch finds Member by its offset from there.
    const HRESULT created =
        CreateStdDispatch(nullptr, entry.Get(), described.Get(), standard.GetAddressOf());
    if (SUCCEEDED(created)) standard.As(&served.dispatch);
    // Covers both ways to fail: no standard object was created, or it has no IDispatch. In the
    // second case `created` is a success code, so E_NOINTERFACE is reported instead.
    if (!served.dispatch) {
        failure = StepFailed("CreateStdDispatch", FAILED(created) ? created : E_NOINTERFACE);
        return std::nullopt;
    }
    return served;
}

}  // namespace

// `result` must not be null, because the member adds a reference to it on each run.
std::optional<Served<MemberLog>> Serve(const DeclaredMember& member, IDispatch* result,
                                       std::string& failure) {
    return ServeThrough<MemberLog>(
        member,
        [&](const std::shared_ptr<MemberLog>& log) {
            // Any count other than 0 gets the object that takes a short, so `parameters` must be 0
            // or 1. With 2, the description would have more parameters than Member takes.
            return member.parameters == 0
                       ? com::AdoptNew<IDispatch>(new NoParameterMember(log, result))
                       : com::AdoptNew<IDispatch>(new ShortParameterMember(log, result));
        },
        failure);
}

// The description comes from `member.parameters` and the object from `member.signature`. The
// caller has to keep the two in step, or the dispatch would call Member with arguments it does not
// take.
std::optional<Served<ParameterLog>> Serve(const ParameterMember& member, std::string& failure) {
    return ServeThrough<ParameterLog>(
        member,
        [&](const std::shared_ptr<ParameterLog>& log) {
            return NewParameterObject(member.signature, log);
        },
        failure);
}

}  // namespace tolvane::hostsim::testing
