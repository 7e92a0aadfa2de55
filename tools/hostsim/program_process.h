// The program under test as a child process, waited for while this thread goes on serving
// COM calls: the main thread is the host's single-threaded apartment.
#pragma once

#include <windows.h>

#include <optional>
#include <string>

#include "tools/hostsim/win32_owners.h"

namespace tolvane::hostsim {

class ProgramProcess {
public:
    std::optional<std::string> Start(const std::wstring& program);
    DWORD id() const { return id_; }

    // Serves this thread's messages until the program ends; false when it had to be ended
    // because it ran longer than `timeout_ms`.
    bool WaitServing(DWORD timeout_ms);
    DWORD ExitCode() const;

private:
    UniqueHandle process_;
    DWORD id_ = 0;
};

// Serves this thread's messages for a while, so that releases already on their way arrive.
void ServeMessagesFor(DWORD milliseconds);

}  // namespace tolvane::hostsim
