// The program's process watched as its debugger, for one thing: each array of doubles it
// destroys. The arrays the host places in by-reference slots reach the program as copies made
// in its own process, where nothing of ours sees them go; a breakpoint on SafeArrayDestroy in
// the program's oleaut32 reads each array as it is destroyed and checks it off the held ones.
#pragma once

#include <windows.h>

#include <cstdint>
#include <optional>
#include <string>
#include <unordered_map>

#include "tools/hostsim/records/run_record.h"
#include "windows/unique_owners.h"

namespace tolvane::hostsim {

class ArrayWatch {
public:
    explicit ArrayWatch(RunRecord& record);
    ~ArrayWatch();  // ends the program if it still runs, and waits for the watch to end
    ArrayWatch(const ArrayWatch&) = delete;
    ArrayWatch& operator=(const ArrayWatch&) = delete;

    // Starts the program under the watch, from the watch's own thread, which a debugger's
    // events go to: nothing, or what failed. The caller owns the handles in `started`.
    std::optional<std::string> Start(const std::wstring& program, PROCESS_INFORMATION& started);
    // Once the program has ended: waits for its last events, then tells whether the watch
    // missed nothing (nothing) or why it cannot vouch for the count.
    std::optional<std::string> Ended();

private:
    static DWORD WINAPI ThreadStart(void* watch);
    void Run();
    DWORD OnEvent(const DEBUG_EVENT& event);
    void OnLibrary(std::uintptr_t base);
    DWORD OnException(DWORD thread_id, const EXCEPTION_RECORD& exception);
    DWORD OnDestroy(DWORD thread_id);
    bool PushAsEntry(CONTEXT& context);
    void CheckOff(std::uintptr_t array);
    bool Patch(BYTE instruction);

    // The register the entry's first instruction pushes, and that instruction's length.
    struct EntryPush {
        DWORD64 CONTEXT::*pushed;
        std::uintptr_t length;
    };

    RunRecord& record_;
    std::wstring program_;
    PROCESS_INFORMATION started_{};
    std::optional<std::string> start_failure_;  // set before the start is signalled
    std::optional<std::string> failure_;        // read once the watch's thread has ended
    HANDLE debuggee_ = nullptr;                 // the system's, for the length of the debugging
    std::uintptr_t breakpoint_ = 0;             // SafeArrayDestroy in the program, once found
    BYTE replaced_ = 0;                         // the code byte the breakpoint stands in for
    std::optional<EntryPush> entry_push_;       // nothing: the entry is stepped over instead
    // The program's threads, by id, as the debug events hand them over; the system closes them.
    std::unordered_map<DWORD, HANDLE> threads_;
    DWORD stepping_thread_ = 0;  // steps over the entry while the breakpoint is out
    bool system_breakpoint_seen_ = false;
    windows::UniqueHandle started_event_;
    windows::UniqueHandle thread_;
};

}  // namespace tolvane::hostsim
