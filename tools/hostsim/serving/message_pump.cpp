// The wait is MsgWaitForMultipleObjects, which wakes for every message that arrives.
#include "tools/hostsim/serving/message_pump.h"

#include <algorithm>

namespace tolvane::hostsim {

namespace {

void DispatchWaitingMessages() {
    MSG message;
    // The queue is emptied before the next wait, because that wait wakes only for newly arrived
    // input, not for messages an earlier peek has already seen.
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
}

}  // namespace

bool ServeMessagesWhileWaiting(HANDLE handle, const std::function<ULONGLONG()>& time_left) {
    for (;;) {
        const ULONGLONG left = time_left();
        if (left == 0) return false;
        // The cap keeps a long wait from being cut short or turned into INFINITE by the cast to
        // DWORD: 2^32 milliseconds would become 0.
        const ULONGLONG wait = std::min<ULONGLONG>(left, INFINITE - 1);
        const DWORD woken = MsgWaitForMultipleObjects(handle ? 1 : 0, handle ? &handle : nullptr,
                                                      FALSE, static_cast<DWORD>(wait), QS_ALLINPUT);
        // With no handle, WAIT_OBJECT_0 means that a message came, so the handle is tested first.
        if (handle && woken == WAIT_OBJECT_0) return true;
        if (woken == WAIT_FAILED) return false;
        DispatchWaitingMessages();
    }
}

void ServeMessagesFor(DWORD milliseconds) {
    const ULONGLONG deadline = GetTickCount64() + milliseconds;
    ServeMessagesWhileWaiting(nullptr, [deadline] {
        const ULONGLONG now = GetTickCount64();
        return now < deadline ? deadline - now : 0;
    });
}

void ServeMessagesUntil(HANDLE event) {
    // The time left is never 0, so no deadline ends this wait.
    ServeMessagesWhileWaiting(event, [] { return ~ULONGLONG{0}; });
}

}  // namespace tolvane::hostsim
