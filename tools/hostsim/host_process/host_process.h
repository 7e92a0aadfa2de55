// The simulated host served from a hostsim process of its own, so that it can die as a host's
// process dies: ended with TerminateProcess in the middle of a call, or at any moment the
// dialog driver chooses. What the host records that the transcript and the array watch need
// comes over its channel while the call that recorded it is still waiting for its answer.
#pragma once

#include <windows.h>

#include <atomic>
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "tools/hostsim/records/progress_clock.h"
#include "tools/hostsim/records/run_record.h"
#include "windows/unique_owners.h"

namespace tolvane::hostsim {

// What the host process says of the run once the program has ended.
struct HostAccount {
    std::size_t held_references = 0;
    std::vector<std::string> violations;
};

class HostProcess {
public:
    // The host's notes of round trips move `progress`.
    HostProcess(RunRecord& record, ProgressClock& progress)
        : record_(record), progress_(progress) {}
    ~HostProcess();  // ends a host still running and waits for its channel to close
    HostProcess(const HostProcess&) = delete;
    HostProcess& operator=(const HostProcess&) = delete;

    // Starts `command_line` (hostsim serving the host) and waits until its application is in
    // the running object table: nothing, or what failed.
    std::optional<std::string> Start(std::wstring command_line);
    // The host's process ends at once, from any thread.
    void Kill();
    // Once the program has ended: a living host is asked to end and gives its account; one
    // that died gives none, its references having gone with it.
    HostAccount Finish();

private:
    static DWORD WINAPI ReaderStart(void* host);
    void Read();

    RunRecord& record_;
    ProgressClock& progress_;
    windows::UniqueHandle process_;
    windows::UniqueHandle to_host_;
    windows::UniqueHandle from_host_;
    windows::UniqueHandle ready_;
    windows::UniqueHandle ended_;
    std::optional<std::string> start_failure_;  // set before `ready_` is signalled
    HostAccount account_;                       // set before `ended_` is signalled
    std::atomic<bool> died_{false};
    windows::UniqueHandle reader_;  // last: reads once everything above is in place
};

}  // namespace tolvane::hostsim
