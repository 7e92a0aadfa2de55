// The stand-in answers every interface the stubs are made for and no call: nothing ever
// unmarshals it.
#include "tools/hostsim/standing_stubs.h"

#include "host/com/unknown_object.h"
#include "tools/hostsim/host_interfaces.h"
#include "tools/hostsim/step_failure.h"

namespace tolvane::hostsim {

using Microsoft::WRL::ComPtr;

namespace {

class StandIn final : public com::UnknownObject<StandIn, IDispatch> {
public:
    // No type information is offered: the count is zero, and GetTypeInfo accordingly refuses any
    // index.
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
    // The destructor is private, so outside code cannot delete the object; its befriended base can
    // reach both it and Answers.
    friend UnknownObject;
    ~StandIn() = default;
    // COM asks the object for an interface when it makes the stub, so this must accept each host
    // interface that Stand marshals.
    static bool Answers(REFIID iid) {
        return IsEqualIID(iid, IID_IDispatch) || IsHostInterface(iid);
    }
};

}  // namespace

std::optional<std::string> StandingStubs::Stand() {
    const ComPtr<IDispatch> stand_in = com::AdoptNew<IDispatch>(new StandIn);
    std::vector<GUID> interfaces{IID_IUnknown, IID_IDispatch};
    for (const HostInterface& host_interface : HostInterfaces()) {
        interfaces.push_back(com::ToGuid(host_interface.id));
    }
    for (const GUID& iid : interfaces) {
        ComPtr<IStream> stream;
        HRESULT result = CreateStreamOnHGlobal(nullptr, TRUE, stream.GetAddressOf());
        if (FAILED(result)) return StepFailed("Making a stream for a standing stub", result);
        result = CoMarshalInterface(stream.Get(), iid, stand_in.Get(), MSHCTX_LOCAL, nullptr,
                                    MSHLFLAGS_TABLESTRONG);
        if (FAILED(result)) return StepFailed("Marshalling a standing stub", result);
        // Kept only once marshalling has succeeded, so the destructor finds marshal data in each
        // stream, even when a later interface fails.
        marshalled_.push_back(std::move(stream));
    }
    return std::nullopt;
}

StandingStubs::~StandingStubs() {
    for (const ComPtr<IStream>& stream : marshalled_) {
        const LARGE_INTEGER start{};
        // Marshalling left the position behind the data, and the release reads from the current
        // position, so each stream is rewound first.
        stream->Seek(start, STREAM_SEEK_SET, nullptr);
        CoReleaseMarshalData(stream.Get());
    }
}

}  // namespace tolvane::hostsim
