// script_client.exe: VBScript's engine, as Windows ships it, driving the running host through a
// macro of the kind users write. Wine's engine cannot attach to a running application itself
// (it has no GetObject by class name), so this launcher attaches as every client does and
// hands the host to the engine as the named item "Application". SCRIPT_CLIENT_MACRO names the
// macro's file, in UTF-8. Exit status: 0 the macro ran to its end, 1 it failed or could not be run,
// with the reason on the error output.
#include <activscp.h>
#include <windows.h>
#include <wrl/client.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>

#include "host/com/apartment.h"
#include "host/com/resource_owners.h"
#include "host/com/unknown_object.h"
#include "tools/hostsim/clients/running_host.h"
#include "tools/hostsim/clients/script_client/script_site.h"
#include "windows/wide_text.h"

namespace {

using Microsoft::WRL::ComPtr;
using tolvane::hostsim::ScriptSite;

#ifdef _WIN64
using ScriptParse = IActiveScriptParse64;
#else
using ScriptParse = IActiveScriptParse32;
#endif

// Whether the step succeeded; if not, says which step failed and how.
bool Succeeded(const char* step, HRESULT result) {
    if (SUCCEEDED(result)) return true;
    std::fprintf(stderr, "script_client: %s failed (0x%08lX)\n", step,
                 static_cast<unsigned long>(result));
    return false;
}

bool Failed(const char* why) {
    std::fprintf(stderr, "script_client: %s\n", why);
    return false;
}

// The text of the macro that SCRIPT_CLIENT_MACRO names.
std::optional<std::wstring> MacroText() {
    wchar_t path[MAX_PATH] = {};
    const DWORD length = GetEnvironmentVariableW(L"SCRIPT_CLIENT_MACRO", path, MAX_PATH);
    if (length == 0 || length >= MAX_PATH) return std::nullopt;
    std::ifstream file(std::filesystem::path(path), std::ios::binary);
    std::ostringstream text;
    if (!(text << file.rdbuf())) return std::nullopt;
    return tolvane::windows::Widen(text.str());
}

// The engine from its start to its close: closing it releases the site and the named item,
// and with them every reference to the host that the macro still holds.
class ScriptEngine {
public:
    explicit ScriptEngine(ComPtr<IActiveScript> engine) : engine_(std::move(engine)) {}
    ~ScriptEngine() { engine_->Close(); }
    ScriptEngine(const ScriptEngine&) = delete;
    ScriptEngine& operator=(const ScriptEngine&) = delete;

    IActiveScript* operator->() const { return engine_.Get(); }

private:
    ComPtr<IActiveScript> engine_;
};

// A new engine of VBScript, found by its class name as a host application finds it.
ComPtr<IActiveScript> NewEngine() {
    CLSID engine_class{};
    ComPtr<IActiveScript> engine;
    if (Succeeded("Finding VBScript's engine", CLSIDFromProgID(L"VBScript", &engine_class))) {
        Succeeded("Starting VBScript's engine",
                  CoCreateInstance(engine_class, nullptr, CLSCTX_INPROC_SERVER,
                                   IID_PPV_ARGS(engine.GetAddressOf())));
    }
    return engine;
}

// Runs the macro to its end with the host as its named item.
bool RunMacro(const std::wstring& macro, ComPtr<IUnknown> host) {
    ComPtr<IActiveScript> created = NewEngine();
    if (!created) return false;
    ComPtr<ScriptParse> parse;
    if (!Succeeded("Asking the engine for its parser", created.As(&parse))) return false;
    const ScriptEngine engine(std::move(created));
    const ComPtr<ScriptSite> site = tolvane::com::AdoptNew(new ScriptSite(std::move(host)));
    tolvane::com::UniqueExcepInfo exception;
    const bool ran =
        Succeeded("Preparing the engine", parse->InitNew()) &&
        Succeeded("Giving the engine its site", engine->SetScriptSite(site.Get())) &&
        Succeeded("Naming the host to the engine",
                  engine->AddNamedItem(tolvane::hostsim::kHostItemName, SCRIPTITEM_ISVISIBLE)) &&
        Succeeded("Reading the macro",
                  parse->ParseScriptText(macro.c_str(), nullptr, nullptr, nullptr, 0, 0, 0, nullptr,
                                         &exception)) &&
        Succeeded("Running the macro", engine->SetScriptState(SCRIPTSTATE_STARTED));
    // The engine reports an error of the macro to the site, whatever the calls return.
    return ran && !site->ErrorReported();
}

// Everything it took from the host is released by its end.
bool Run(const tolvane::com::ApartmentGuard& apartment) {
    const std::optional<std::wstring> macro = MacroText();
    if (!macro) return Failed("SCRIPT_CLIENT_MACRO names no macro that can be read");
    if (!Succeeded("Entering the apartment", apartment.Status())) return false;
    ComPtr<IUnknown> host = tolvane::hostsim::FindRunningHost();
    if (!host) return Failed("no host is running");
    return RunMacro(*macro, std::move(host));
}

}  // namespace

int wmain() {
    const tolvane::com::ApartmentGuard apartment;
    const UINT status = Run(apartment) ? 0 : 1;
    // Leaving the apartment would release for the launcher and the engine every reference to the
    // host they still hold, and hostsim would count none of them: the launcher ends inside it,
    // so that what they left held stays held for hostsim to count.
    std::fflush(nullptr);  // ending the process writes out no buffer
    TerminateProcess(GetCurrentProcess(), status);
    return static_cast<int>(status);
}
