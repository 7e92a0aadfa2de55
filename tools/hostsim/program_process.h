// The program under test as a child process, waited for while this thread goes on serving
// COM calls: the main thread is the host's single-threaded apartment. The program runs under
// the watch that sees the arrays it destroys.
#pragma once

#include <windows.h>

#include <optional>
#include <string>

#include "tools/hostsim/array_watch.h"
#include "tools/hostsim/run_record.h"
#include "tools/hostsim/win32_owners.h"

namespace tolvane::hostsim {

class ProgramProcess {
public:
    explicit ProgramProcess(RunRecord& record) : watch_(record) {}

    std::optional<std::string> Start(const std::wstring& program);
    DWORD Id() const { return id_; }

    // Serves this thread's messages until the program ends; false when it had to be ended
    // because it ran longer than `timeout_ms`.
    bool WaitServing(DWORD timeout_ms);
    DWORD ExitCode() const;
    // Once the program has ended: why the arrays it holds cannot be told, if they cannot.
    std::optional<std::string> WatchFailure() { return watch_.Ended(); }

private:
    UniqueHandle process_;
    DWORD id_ = 0;
    ArrayWatch watch_;  // last: ends the program, if still running, before the handle closes
};

// Serves this thread's messages for a while, so that releases already on their way arrive.
void ServeMessagesFor(DWORD milliseconds);
// Serves this thread's messages until the event is signalled.
void ServeMessagesUntil(HANDLE event);

}  // namespace tolvane::hostsim
