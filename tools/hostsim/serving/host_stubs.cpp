/*
 * Puts one forwarding proxy/stub factory in front of the one COM already has for IDispatch, and
 * points IDispatch and the host's interfaces at it. Registration first fetches the existing
 * factory, then wraps it and registers the wrapper as a class object, and last maps each interface
 * id to that class. From then on a request for a proxy or stub reaches the wrapper, which swaps
 * the interface id for IDispatch's and passes it on. The cookie from the class registration is
 * what the destructor needs to revoke it.
 */
#include "tools/hostsim/serving/host_stubs.h"

#include <wrl/client.h>

#include <vector>

#include "host/com/unknown_object.h"
#include "tools/hostsim/serving/host_interfaces.h"
#include "tools/hostsim/step_failure.h"

namespace tolvane::hostsim {

using Microsoft::WRL::ComPtr;

namespace {

// Our own class id for the factory; it exists only in the serving apartment, never in the
// registry.
constexpr CLSID kHostStubsClsid = {
    0x3A7D5C12, 0x9E41, 0x4B6F, {0x8C, 0x2D, 0x51, 0xE0, 0x7B, 0x94, 0xA6, 0x3F}};

// Every interface is served and proxied as IDispatch, by the factory automation itself uses.
class DispatchFactory final : public com::UnknownObject<DispatchFactory, IPSFactoryBuffer> {
public:
    explicit DispatchFactory(ComPtr<IPSFactoryBuffer> dispatch) : dispatch_(std::move(dispatch)) {}

    HRESULT STDMETHODCALLTYPE CreateProxy(IUnknown* outer, REFIID, IRpcProxyBuffer** proxy,
                                          void** out) override {
        // The requested id is dropped: the inner factory is asked for IDispatch, whose method
        // table a dispinterface shares.
        return dispatch_->CreateProxy(outer, IID_IDispatch, proxy, out);
    }
    HRESULT STDMETHODCALLTYPE CreateStub(REFIID, IUnknown* server, IRpcStubBuffer** stub) override {
        return dispatch_->CreateStub(IID_IDispatch, server, stub);
    }

private:
    friend UnknownObject;
    ~DispatchFactory() = default;
    static bool Answers(REFIID iid) { return IsEqualIID(iid, IID_IPSFactoryBuffer); }

    ComPtr<IPSFactoryBuffer> dispatch_;
};

}  // namespace

std::optional<std::string> HostStubs::Register() {
    CLSID dispatch_class{};
    // This lookup must come before the mapping below, which covers IDispatch too; afterwards it
    // would find our own class, and the wrapper would forward to itself.
    HRESULT result = CoGetPSClsid(IID_IDispatch, &dispatch_class);
    if (FAILED(result)) return StepFailed("Finding IDispatch's proxy/stub class", result);
    ComPtr<IPSFactoryBuffer> dispatch;
    result = CoGetClassObject(dispatch_class, CLSCTX_INPROC_SERVER, nullptr, IID_IPSFactoryBuffer,
                              reinterpret_cast<void**>(dispatch.GetAddressOf()));
    if (FAILED(result)) return StepFailed("Loading IDispatch's proxy/stub factory", result);
    const ComPtr<IPSFactoryBuffer> factory =
        com::AdoptNew<IPSFactoryBuffer>(new DispatchFactory(std::move(dispatch)));
    // The class object is registered before any interface id names its class, so no id points at a
    // class COM cannot find. The registration keeps its own reference, so the local pointer may
    // go.
    result = CoRegisterClassObject(kHostStubsClsid, factory.Get(), CLSCTX_INPROC_SERVER,
                                   REGCLS_MULTIPLEUSE, &cookie_);
    if (FAILED(result)) return StepFailed("Registering the host's stub factory", result);
    std::vector<GUID> interfaces{IID_IDispatch};
    for (const HostInterface& host_interface : HostInterfaces()) {
        interfaces.push_back(com::ToGuid(host_interface.id));
    }
    for (const GUID& iid : interfaces) {
        result = CoRegisterPSClsid(iid, kHostStubsClsid);
        if (FAILED(result)) return StepFailed("Telling COM an interface's stub factory", result);
    }
    return std::nullopt;
}

HostStubs::~HostStubs() {
    if (cookie_ != 0) CoRevokeClassObject(cookie_);
}

}  // namespace tolvane::hostsim
