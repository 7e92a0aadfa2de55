// The stand-ins answer every interface the stubs are made for and no call: nothing ever
// unmarshals them.
#include "tools/hostsim/serving/standing_stubs.h"

#include "host/com/unknown_object.h"
#include "tools/hostsim/serving/host_interfaces.h"
#include "tools/hostsim/step_failure.h"

namespace tolvane::hostsim {

using Microsoft::WRL::ComPtr;

namespace {

class StandIn final : public com::UnknownObject<StandIn, IDispatch> {
public:
    HRESULT STDMETHODCALLTYPE GetTypeInfoCount(UINT* count) override {
        if (count == nullptr) return E_POINTER;
        *count = 0;
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE GetTypeInfo(UINT, LCID, ITypeInfo** info) override {
        if (info != nullptr) *info = nullptr;
        return DISP_E_BADINDEX;
    }
    HRESULT STDMETHODCALLTYPE GetIDsOfNames(REFIID, LPOLESTR*, UINT, LCID, DISPID*) override {
        return DISP_E_UNKNOWNNAME;
    }
    HRESULT STDMETHODCALLTYPE Invoke(DISPID, REFIID, LCID, WORD, DISPPARAMS*, VARIANT*, EXCEPINFO*,
                                     UINT*) override {
        return DISP_E_MEMBERNOTFOUND;
    }

private:
    friend UnknownObject;
    ~StandIn() = default;
    static bool Answers(REFIID iid) {
        return IsEqualIID(iid, IID_IDispatch) || IsHostInterface(iid);
    }
};

// The lists' enumerators have a stub of their own interface, which COM makes as usual.
class EnumeratorStandIn final : public com::UnknownObject<EnumeratorStandIn, IEnumVARIANT> {
public:
    HRESULT STDMETHODCALLTYPE Next(ULONG, VARIANT*, ULONG* fetched) override {
        if (fetched != nullptr) *fetched = 0;
        return E_UNEXPECTED;
    }
    HRESULT STDMETHODCALLTYPE Skip(ULONG) override { return E_UNEXPECTED; }
    HRESULT STDMETHODCALLTYPE Reset() override { return E_UNEXPECTED; }
    HRESULT STDMETHODCALLTYPE Clone(IEnumVARIANT** out) override {
        if (out != nullptr) *out = nullptr;
        return E_UNEXPECTED;
    }

private:
    friend UnknownObject;
    ~EnumeratorStandIn() = default;
    static bool Answers(REFIID iid) { return IsEqualIID(iid, IID_IEnumVARIANT); }
};

struct StandingInterface {
    GUID iid;
    IUnknown* stand_in;
};

}  // namespace

std::optional<std::string> StandingStubs::Stand() {
    const ComPtr<IDispatch> stand_in = com::AdoptNew<IDispatch>(new StandIn);
    const ComPtr<IEnumVARIANT> enumerator = com::AdoptNew<IEnumVARIANT>(new EnumeratorStandIn);
    std::vector<StandingInterface> interfaces{{IID_IUnknown, stand_in.Get()},
                                              {IID_IDispatch, stand_in.Get()},
                                              {IID_IEnumVARIANT, enumerator.Get()}};
    for (const HostInterface& host_interface : HostInterfaces()) {
        interfaces.push_back({com::ToGuid(host_interface.id), stand_in.Get()});
    }
    for (const auto& [iid, object] : interfaces) {
        ComPtr<IStream> stream;
        HRESULT result = CreateStreamOnHGlobal(nullptr, TRUE, stream.GetAddressOf());
        if (FAILED(result)) return StepFailed("Making a stream for a standing stub", result);
        result = CoMarshalInterface(stream.Get(), iid, object, MSHCTX_LOCAL, nullptr,
                                    MSHLFLAGS_TABLESTRONG);
        if (FAILED(result)) return StepFailed("Marshalling a standing stub", result);
        marshalled_.push_back(std::move(stream));
    }
    return std::nullopt;
}

StandingStubs::~StandingStubs() {
    for (const ComPtr<IStream>& stream : marshalled_) {
        const LARGE_INTEGER start{};
        stream->Seek(start, STREAM_SEEK_SET, nullptr);
        CoReleaseMarshalData(stream.Get());
    }
}

}  // namespace tolvane::hostsim
