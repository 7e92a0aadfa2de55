// Starting the program and waiting for it with MsgWaitForMultipleObjects, which lets incoming
// COM calls through while it waits.
#include "tools/hostsim/program_process.h"

#include <algorithm>

namespace tolvane::hostsim {

namespace {

// Incoming calls to a single-threaded apartment arrive as window messages, so dispatching is what
// runs them. The queue is emptied completely because MsgWaitForMultipleObjects wakes for new input
// only, not for messages already seen and left behind.
void DispatchWaitingMessages() {
    MSG message;
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
}

// Waits until the handle is signalled or the deadline passes, serving messages meanwhile.
bool WaitUntil(HANDLE handle, ULONGLONG deadline) {
    for (;;) {
        const ULONGLONG now = GetTickCount64();
        if (now >= deadline) return false;
        const ULONGLONG wait = std::min<ULONGLONG>(deadline - now, INFINITE - 1);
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
    UniqueHandle thread(started.hThread);
    process_.reset(started.hProcess);
    id_ = started.dwProcessId;
    return std::nullopt;
}

bool ProgramProcess::WaitServing(DWORD timeout_ms) {
    if (WaitUntil(process_.get(), GetTickCount64() + timeout_ms)) return true;
    TerminateProcess(process_.get(), 1);
    WaitForSingleObject(process_.get(), INFINITE);
    return false;
}

DWORD ProgramProcess::ExitCode() const {
    DWORD code = 0;
    GetExitCodeProcess(process_.get(), &code);
    return code;
}

void ServeMessagesFor(DWORD milliseconds) { WaitUntil(nullptr, GetTickCount64() + milliseconds); }

void ServeMessagesUntil(HANDLE event) { WaitUntil(event, ~ULONGLONG{0}); }

}  // namespace tolvane::hostsim
