// The steps of a hosted run, each undone in reverse order by its owner's destructor.
#include "tools/hostsim/hosted_run.h"

#include <windows.h>

#include <cstdint>

#include "host/com/apartment.h"
#include "tools/hostsim/host_process/host_process.h"
#include "tools/hostsim/program/program_process.h"
#include "tools/hostsim/records/progress_clock.h"
#include "tools/hostsim/serving/apartment_host.h"
#include "tools/hostsim/serving/host_registration.h"
#include "tools/hostsim/serving/message_pump.h"
#include "tools/hostsim/serving/serving_seams.h"
#include "tools/hostsim/serving/type_library.h"
#include "tools/hostsim/step_failure.h"

namespace tolvane::hostsim {

namespace {

std::wstring TypeLibraryPath() {
    wchar_t directory[MAX_PATH + 1] = {};
    GetTempPathW(MAX_PATH + 1, directory);
    return std::wstring(directory) + L"tolvane-hostsim-" + std::to_wstring(GetCurrentProcessId()) +
           L".tlb";
}

// The host as an installation leaves it, in this thread's apartment: its type library, which
// COM marshals its interfaces by, and its class name.
class InstalledHost {
public:
    std::optional<std::string> Install(const sim::HostDeclarations& declarations) {
        if (FAILED(apartment_.Status())) return StepFailed("CoInitializeEx", apartment_.Status());
        if (auto failure = library_.Register(TypeLibraryPath(), declarations)) return failure;
        return class_name_.Register();
    }

private:
    const com::ApartmentGuard apartment_;
    HostTypeLibrary library_;
    ClassNameRegistration class_name_;
};

std::optional<std::string> ProgramEnded(ProgramProcess& program, const RunSettings& settings,
                                        RunRecord& record, ProgressClock& progress) {
    ProgramDialogDriver driver(program.Id(), settings.driver, record, progress);
    const ProgramWait waited = program.WaitServing(settings.limits, progress);
    driver.Stop();
    if (waited == ProgramWait::StoodStill) {
        return "the run stood still for " + std::to_string(settings.limits.idle_ms / 1000) +
               " s (no round trip reached the host, no dialog, no text typed) and the program "
               "was ended as hung";
    }
    if (waited == ProgramWait::Overran) {
        return "the program did not end within " + std::to_string(settings.limits.total_ms / 1000) +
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
    return program.WatchFailure();
}

// Starts the program and runs it to its end: nothing, or why the run could not be made.
std::optional<std::string> RunProgram(ProgramProcess& program, const RunSettings& settings,
                                      RunRecord& record, ProgressClock& progress) {
    if (auto failure = program.Start(settings.program)) return failure;
    progress.Moved();  // the program's own start is its first sign of life
    return ProgramEnded(program, settings, record, progress);
}

HostedOutcome OutcomeOf(std::optional<std::string> failure) {
    HostedOutcome outcome;
    outcome.failure = std::move(failure);
    return outcome;
}

}  // namespace

HostedOutcome RunHosted(sim::SimulatedHost& host, RunRecord& record, CallRecord* calls,
                        RunSettings settings) {
    const ServingSeams seams{host, record, calls, nullptr};  // first: outlives the apartment
    ProgressClock progress;  // moved by every round trip, dialog and text typed
    InstalledHost installed;
    if (auto failure = installed.Install(host.Declarations())) return OutcomeOf(failure);
    ApartmentHost apartment_host(seams, [&progress](std::uint64_t) { progress.Moved(); });
    if (auto failure = apartment_host.Start()) return OutcomeOf(failure);
    ProgramProcess program(record);
    HostedOutcome outcome = OutcomeOf(RunProgram(program, settings, record, progress));
    ServeMessagesFor(kSettleMs);
    apartment_host.End();
    // The arrays the program still holds are host references it left held, as on Linux.
    outcome.held_references = host.HeldReferences() + record.ArraysHeld();
    outcome.host_violations = host.CallViolations();
    outcome.round_trips = apartment_host.Counts();
    return outcome;
}

HostedOutcome RunWithDyingHost(const sim::HostDeclarations& declarations, RunRecord& record,
                               RunSettings settings, const HostDeath& death) {
    InstalledHost installed;
    if (auto failure = installed.Install(declarations)) return OutcomeOf(failure);
    ProgressClock progress;  // moved by the host's notes of round trips, dialogs and text typed
    HostProcess host(record, progress);
    if (auto failure = host.Start(death.server_command)) return OutcomeOf(failure);
    if (death.at_prompt != 0) {
        settings.driver.prompt_shown = [&host, &death](std::size_t prompt) {
            if (prompt == death.at_prompt) host.Kill();
        };
    }
    ProgramProcess program(record);
    HostedOutcome outcome = OutcomeOf(RunProgram(program, settings, record, progress));
    const HostAccount account = host.Finish();
    outcome.held_references = account.held_references + record.ArraysHeld();
    outcome.host_violations = account.violations;
    return outcome;
}

}  // namespace tolvane::hostsim
