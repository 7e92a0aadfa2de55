// Starting the program and waiting for it with MsgWaitForMultipleObjects, which lets incoming
// COM calls through while it waits.
#include "tools/hostsim/program/program_process.h"

#include <algorithm>

namespace tolvane::hostsim {

namespace {

void DispatchWaitingMessages() {
    MSG message;
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
}

// Waits until the handle is signalled or no time is left, serving messages meanwhile;
// `time_left` gives the milliseconds left, asked again after every wake.
template <typename TimeLeft>
bool WaitUntil(HANDLE handle, TimeLeft time_left) {
    for (;;) {
        const ULONGLONG left = time_left();
        if (left == 0) return false;
        const ULONGLONG wait = std::min<ULONGLONG>(left, INFINITE - 1);
        const DWORD woken = MsgWaitForMultipleObjects(handle ? 1 : 0, handle ? &handle : nullptr,
                                                      FALSE, static_cast<DWORD>(wait), QS_ALLINPUT);
        if (handle && woken == WAIT_OBJECT_0) return true;
        if (woken == WAIT_FAILED) return false;
        DispatchWaitingMessages();
    }
}

}  // namespace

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
    const bool ended = WaitUntil(process_.get(), [&]() -> ULONGLONG {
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

void ServeMessagesFor(DWORD milliseconds) {
    const ULONGLONG deadline = GetTickCount64() + milliseconds;
    WaitUntil(nullptr, [deadline] {
        const ULONGLONG now = GetTickCount64();
        return now < deadline ? deadline - now : 0;
    });
}

void ServeMessagesUntil(HANDLE event) {
    WaitUntil(event, [] { return ~ULONGLONG{0}; });
}

}  // namespace tolvane::hostsim
