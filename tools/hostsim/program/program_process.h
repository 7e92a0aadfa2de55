// The program under test as a child process, waited for while this thread goes on serving
// COM calls: the main thread is the host's single-threaded apartment. The program runs under
// the watch that sees the arrays it destroys.
#pragma once

#include <windows.h>

#include <optional>
#include <string>

#include "tools/hostsim/program/array_watch.h"
#include "tools/hostsim/records/progress_clock.h"
#include "tools/hostsim/records/run_record.h"
#include "windows/unique_owners.h"

namespace tolvane::hostsim {

// How long a program may run: it is taken for hung once the run has not moved for `idle_ms`,
// and ended in any case after `total_ms`.
struct RunLimits {
    DWORD idle_ms = 60'000;
    DWORD total_ms = 3'600'000;
};

// How the wait for the program ended.
enum class ProgramWait { Ended, StoodStill, Overran };

class ProgramProcess {
public:
    explicit ProgramProcess(RunRecord& record) : watch_(record) {}

    std::optional<std::string> Start(const std::wstring& program);
    DWORD Id() const { return id_; }

    // Serves this thread's messages until the program ends, or ends it when the run stands
    // still or runs for longer than the limits allow.
    ProgramWait WaitServing(const RunLimits& limits, const ProgressClock& progress);
    DWORD ExitCode() const;
    // Once the program has ended: why the arrays it holds cannot be told, if they cannot.
    std::optional<std::string> WatchFailure() { return watch_.Ended(); }

private:
    windows::UniqueHandle process_;
    DWORD id_ = 0;
    ArrayWatch watch_;  // last: ends the program, if still running, before the handle closes
};

}  // namespace tolvane::hostsim
