// IUnknown for the COM objects this program and its tools implement themselves, and the one way
// a ComPtr takes over a new one.
#pragma once

#include <windows.h>
#include <wrl/client.h>

#include <atomic>

namespace tolvane::com {

// A new object's first reference, which it is made with, taken over by a ComPtr without
// adding one. MinGW's ComPtr::Attach adds a reference of its own, unlike the SDK's, so it
// cannot adopt a new object on both.
template <typename Interface>
Microsoft::WRL::ComPtr<Interface> AdoptNew(Interface* created) noexcept {
    Microsoft::WRL::ComPtr<Interface> adopted;
    *adopted.GetAddressOf() = created;
    return adopted;
}

// Reference counting and interface queries for `Derived`, which implements `Interface` and
// says by `bool Answers(REFIID) const` which interfaces besides IUnknown it answers as itself.
// It is made with one reference, for AdoptNew, and deleted with its last. Safe on any thread.
template <typename Derived, typename Interface>
class UnknownObject : public Interface {
public:
    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void** out) noexcept override {
        if (out == nullptr) return E_POINTER;
        *out = nullptr;
        if (!IsEqualIID(iid, IID_IUnknown) && !static_cast<const Derived*>(this)->Answers(iid)) {
            return E_NOINTERFACE;
        }
        AddRef();
        *out = static_cast<Interface*>(this);
        return S_OK;
    }
    ULONG STDMETHODCALLTYPE AddRef() noexcept override { return ++references_; }
    ULONG STDMETHODCALLTYPE Release() noexcept override {
        const ULONG left = --references_;
        if (left == 0) delete static_cast<Derived*>(this);
        return left;
    }

protected:
    UnknownObject() = default;
    ~UnknownObject() = default;
    UnknownObject(const UnknownObject&) = delete;
    UnknownObject& operator=(const UnknownObject&) = delete;

    ULONG References() const noexcept { return references_; }

private:
    std::atomic<ULONG> references_{1};
};

}  // namespace tolvane::com
