// The site through which VBScript's engine reaches what the launcher gives it: the host, as
// the one named item, and a place to report the macro's errors.
#pragma once

#include <activscp.h>
#include <windows.h>
#include <wrl/client.h>

#include <utility>

#include "host/com/unknown_object.h"

namespace tolvane::hostsim {

// The name by which the macro reaches the host's application.
inline constexpr wchar_t kHostItemName[] = L"Application";

class ScriptSite final : public com::UnknownObject<ScriptSite, IActiveScriptSite> {
public:
    explicit ScriptSite(Microsoft::WRL::ComPtr<IUnknown> host) : host_(std::move(host)) {}

    bool Answers(REFIID iid) const { return IsEqualIID(iid, __uuidof(IActiveScriptSite)); }
    // Whether the engine has reported an error of the macro.
    bool ErrorReported() const { return error_reported_; }

    HRESULT STDMETHODCALLTYPE GetLCID(LCID* lcid) noexcept override;
    HRESULT STDMETHODCALLTYPE GetItemInfo(LPCOLESTR name, DWORD wanted, IUnknown** item,
                                          ITypeInfo** type_info) noexcept override;
    HRESULT STDMETHODCALLTYPE GetDocVersionString(BSTR* version) noexcept override;
    HRESULT STDMETHODCALLTYPE OnScriptTerminate(const VARIANT* result,
                                                const EXCEPINFO* exception) noexcept override;
    HRESULT STDMETHODCALLTYPE OnStateChange(SCRIPTSTATE state) noexcept override;
    HRESULT STDMETHODCALLTYPE OnScriptError(IActiveScriptError* error) noexcept override;
    HRESULT STDMETHODCALLTYPE OnEnterScript() noexcept override;
    HRESULT STDMETHODCALLTYPE OnLeaveScript() noexcept override;

private:
    friend class com::UnknownObject<ScriptSite, IActiveScriptSite>;
    ~ScriptSite() = default;

    Microsoft::WRL::ComPtr<IUnknown> host_;
    bool error_reported_ = false;
};

}  // namespace tolvane::hostsim
