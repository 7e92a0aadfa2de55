// Starting the program and waiting for it while serving messages, which lets incoming COM calls
// through while it waits.
#include "tools/hostsim/program/program_process.h"

#include <algorithm>

#include "tools/hostsim/serving/message_pump.h"

namespace tolvane::hostsim {

std::optional<std::string> ProgramProcess::Start(const std::wstring& program) {
    PROCESS_INFORMATION started{};
    if (auto failure = watch_.Start(program, started)) return failure;
    windows::UniqueHandle thread(started.hThread);
    process_.reset(started.hProcess);
    id_ = started.dwProcessId;
    return std::nullopt;
}

ProgramWait ProgramProcess::WaitServing(const RunLimits& limits, const ProgressClock& progress) {
    const ULONGLONG deadline = GetTickCount64() + limits.total_ms;
    const auto overran = [deadline] { return GetTickCount64() >= deadline; };
    const bool ended = ServeMessagesWhileWaiting(process_.get(), [&]() -> ULONGLONG {
        const ULONGLONG now = GetTickCount64();
        const ULONGLONG still = progress.StillForMs();
        if (now >= deadline || still >= limits.idle_ms) return 0;
        return std::min(deadline - now, limits.idle_ms - still);
    });
    if (ended) return ProgramWait::Ended;
    TerminateProcess(process_.get(), 1);
    WaitForSingleObject(process_.get(), INFINITE);
    return overran() ? ProgramWait::Overran : ProgramWait::StoodStill;
}

DWORD ProgramProcess::ExitCode() const {
    DWORD code = 0;
    GetExitCodeProcess(process_.get(), &code);
    return code;
}

}  // namespace tolvane::hostsim
