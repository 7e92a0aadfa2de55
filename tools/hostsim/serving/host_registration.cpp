// The host's class name and running object, as an installed and started host would leave them.
#include "tools/hostsim/serving/host_registration.h"

#include "sim/host_declarations.h"
#include "tools/hostsim/step_failure.h"
#include "windows/unique_owners.h"
#include "windows/wide_text.h"

namespace tolvane::hostsim {

namespace {

// A class id of our own for the simulated host; the program only ever looks it up by name.
constexpr CLSID kSimulatedHostClsid = {
    0x8E3B2F61, 0x7C0A, 0x4D29, {0xB5, 0x4E, 0x1F, 0x90, 0x6A, 0x2C, 0xD7, 0x38}};

std::wstring ClsidText() {
    wchar_t text[40] = {};
    StringFromGUID2(kSimulatedHostClsid, text, 40);
    return text;
}

std::wstring ClassNameKey() { return windows::Widen(sim::kHostClassName); }

std::wstring ClsidKey() { return L"CLSID\\" + ClsidText(); }

std::optional<std::string> WriteDefaultValue(const std::wstring& key_path,
                                             const std::wstring& value) {
    windows::UniqueHkey key;
    LSTATUS status = RegCreateKeyExW(HKEY_CLASSES_ROOT, key_path.c_str(), 0, nullptr, 0, KEY_WRITE,
                                     nullptr, key.put(), nullptr);
    if (status == ERROR_SUCCESS) {
        const auto bytes = static_cast<DWORD>((value.size() + 1) * sizeof(wchar_t));
        status = RegSetValueExW(key.get(), nullptr, 0, REG_SZ,
                                reinterpret_cast<const BYTE*>(value.c_str()), bytes);
    }
    if (status != ERROR_SUCCESS) {
        return StepFailed("Writing HKCR\\" + windows::Narrow(key_path), HRESULT_FROM_WIN32(status));
    }
    return std::nullopt;
}

}  // namespace

ClassNameRegistration::~ClassNameRegistration() {
    if (!written_) return;
    RegDeleteTreeW(HKEY_CLASSES_ROOT, ClassNameKey().c_str());
    RegDeleteTreeW(HKEY_CLASSES_ROOT, ClsidKey().c_str());
}

std::optional<std::string> ClassNameRegistration::Register() {
    written_ = true;
    if (auto failure = WriteDefaultValue(ClassNameKey() + L"\\CLSID", ClsidText())) {
        return failure;
    }
    return WriteDefaultValue(ClsidKey() + L"\\ProgID", windows::Widen(sim::kHostClassName));
}

const CLSID& SimulatedHostClsid() { return kSimulatedHostClsid; }

std::optional<std::string> ActiveObjectRegistration::Register(IUnknown& application,
                                                              const CLSID& clsid) {
    // Wine keeps the running-object table in a service of the prefix, which may still be going
    // down after the run before; it answers "server unavailable" until the new one is up.
    constexpr int kTries = 25;
    constexpr DWORD kPauseMilliseconds = 200;
    DWORD cookie = 0;
    HRESULT result = E_FAIL;
    for (int attempt = 1; attempt <= kTries; ++attempt) {
        result = RegisterActiveObject(&application, clsid, ACTIVEOBJECT_STRONG, &cookie);
        if (result != HRESULT_FROM_WIN32(RPC_S_SERVER_UNAVAILABLE)) break;
        Sleep(kPauseMilliseconds);
    }
    if (FAILED(result)) return StepFailed("RegisterActiveObject", result);
    cookie_ = cookie;
    return std::nullopt;
}

void ActiveObjectRegistration::Revoke() {
    if (cookie_) RevokeActiveObject(*cookie_, nullptr);
    cookie_.reset();
}

}  // namespace tolvane::hostsim
