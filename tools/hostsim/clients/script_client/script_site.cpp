#include "tools/hostsim/clients/script_client/script_site.h"

#include <cstdio>
#include <cwchar>
#include <string>

#include "host/com/resource_owners.h"
#include "windows/wide_text.h"

namespace tolvane::hostsim {

namespace {

// Where the macro failed and how, as the engine tells it.
std::string ErrorReport(IActiveScriptError& error) {
    com::UniqueExcepInfo exception;
    error.GetExceptionInfo(&exception);
    DWORD context = 0;
    ULONG line = 0;
    LONG column = 0;
    const bool placed = SUCCEEDED(error.GetSourcePosition(&context, &line, &column));
    std::string report = "script_client: the macro failed";
    if (placed) report += " at line " + std::to_string(line + 1);  // the engine counts from 0
    if (exception.bstrDescription != nullptr) {
        report += ": " + windows::Narrow(exception.bstrDescription);
    }
    char code[16];
    std::snprintf(code, sizeof code, " (0x%08lX)", static_cast<unsigned long>(exception.scode));
    return report + code;
}

}  // namespace

HRESULT ScriptSite::GetLCID(LCID* /*lcid*/) noexcept {
    return E_NOTIMPL;  // the engine takes the user's locale
}

HRESULT ScriptSite::GetItemInfo(LPCOLESTR name, DWORD wanted, IUnknown** item,
                                ITypeInfo** type_info) noexcept {
    if ((wanted & SCRIPTINFO_IUNKNOWN) != 0) {
        if (item == nullptr) return E_POINTER;
        *item = nullptr;
    }
    if ((wanted & SCRIPTINFO_ITYPEINFO) != 0) {
        if (type_info == nullptr) return E_POINTER;
        *type_info = nullptr;
    }
    if (name == nullptr || std::wcscmp(name, kHostItemName) != 0) return TYPE_E_ELEMENTNOTFOUND;
    // The item is only ever visible, never a source of global members or events, so the
    // engine has no use for its type information.
    if ((wanted & SCRIPTINFO_ITYPEINFO) != 0) return E_NOTIMPL;
    if ((wanted & SCRIPTINFO_IUNKNOWN) != 0) host_.CopyTo(item);
    return S_OK;
}

HRESULT ScriptSite::GetDocVersionString(BSTR* /*version*/) noexcept { return E_NOTIMPL; }

HRESULT ScriptSite::OnScriptTerminate(const VARIANT* /*result*/,
                                      const EXCEPINFO* /*exception*/) noexcept {
    return S_OK;
}

HRESULT ScriptSite::OnStateChange(SCRIPTSTATE /*state*/) noexcept { return S_OK; }

HRESULT ScriptSite::OnScriptError(IActiveScriptError* error) noexcept {
    error_reported_ = true;
    if (error == nullptr) return S_OK;
    // The engine is a COM caller: nothing thrown may reach it.
    try {
        std::fprintf(stderr, "%s\n", ErrorReport(*error).c_str());
    } catch (...) {
        std::fputs("script_client: the macro failed\n", stderr);
    }
    return S_OK;
}

HRESULT ScriptSite::OnEnterScript() noexcept { return S_OK; }

HRESULT ScriptSite::OnLeaveScript() noexcept { return S_OK; }

}  // namespace tolvane::hostsim
