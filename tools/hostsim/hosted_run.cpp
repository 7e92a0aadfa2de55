// The steps of a hosted run, each undone in reverse order by its owner's destructor.
#include "tools/hostsim/hosted_run.h"

#include <windows.h>
#include <wrl/client.h>

#include "host/com/apartment.h"
#include "platform/win32/wide_text.h"
#include "sim/host_declarations.h"
#include "tools/hostsim/dispatch_object.h"
#include "tools/hostsim/host_registration.h"
#include "tools/hostsim/program_process.h"
#include "tools/hostsim/standing_stubs.h"
#include "tools/hostsim/step_failure.h"
#include "tools/hostsim/type_library.h"

namespace tolvane::hostsim {

using Microsoft::WRL::ComPtr;

namespace {

// Time for releases still on their way from the ended program to arrive.
constexpr DWORD kSettleMs = 200;

std::wstring TypeLibraryPath() {
    wchar_t directory[MAX_PATH + 1] = {};
    GetTempPathW(MAX_PATH + 1, directory);
    return std::wstring(directory) + L"tolvane-hostsim-" + std::to_wstring(GetCurrentProcessId()) +
           L".tlb";
}

// A running host is found under its class name; a host that is not running leaves no entry,
// and neither does one whose lookup the scenario makes fail.
std::optional<std::string> ServeRunningApplication(sim::SimulatedHost& host, RunRecord& record,
                                                   const CLSID& clsid,
                                                   ActiveObjectRegistration& registration) {
    auto found = host.RunningObjects().Find(sim::kHostClassName);
    if (!found || !found.value()) return std::nullopt;
    const ComPtr<IDispatch> application = DispatchObject::Wrap(std::move(found.value()), record);
    return registration.Register(*application.Get(), clsid);
}

std::optional<std::string> ProgramEnded(ProgramProcess& program, const RunSettings& settings,
                                        RunRecord& record) {
    DialogDriver driver(program.id(), settings.driver, record);
    const bool ended = program.WaitServing(settings.timeout_seconds * 1000);
    driver.Stop();
    if (!ended) {
        return "the program did not end within " + std::to_string(settings.timeout_seconds) +
               " s and was ended";
    }
    // The programs end with 0 on every path of theirs; anything else is a crash (an exception
    // code) or an end from outside, after which what it holds tells nothing.
    const DWORD exit_code = program.ExitCode();
    if (exit_code >= 0xC0000000u) {
        return "the program crashed with exception " + CodeText(static_cast<HRESULT>(exit_code));
    }
    if (exit_code != 0) {
        return "the program was ended from outside, with exit code " + std::to_string(exit_code);
    }
    return std::nullopt;
}

}  // namespace

HostedOutcome RunHosted(sim::SimulatedHost& host, RunRecord& record, RunSettings settings) {
    const com::ApartmentGuard apartment;
    if (FAILED(apartment.status())) return {StepFailed("CoInitializeEx", apartment.status())};
    HostTypeLibrary library;
    if (auto failure = library.Register(TypeLibraryPath())) return {failure};
    ClassNameRegistration class_name;
    if (auto failure = class_name.Register()) return {failure};
    StandingStubs stubs;
    if (auto failure = stubs.Stand()) return {failure};
    ActiveObjectRegistration running;
    if (auto failure = ServeRunningApplication(host, record, class_name.clsid(), running)) {
        return {failure};
    }
    ProgramProcess program(record);
    if (auto failure = program.Start(settings.program)) return {failure};
    HostedOutcome outcome{ProgramEnded(program, settings, record)};
    if (!outcome.failure) outcome.failure = program.WatchFailure();
    ServeMessagesFor(kSettleMs);
    running.Revoke();  // the table's reference is ours, not the program's
    // The arrays the program still holds are host references it left held, as on Linux.
    outcome.held_references = host.HeldReferences() + record.ArraysHeld();
    return outcome;
}

}  // namespace tolvane::hostsim
