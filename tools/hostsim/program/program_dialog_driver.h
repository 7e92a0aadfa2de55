// The person in front of the screen: a thread that waits for the dialogs of the program's
// process, reads each one, answers it as the scenario says and records what it saw.
#pragma once

#include <windows.h>

#include <atomic>
#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "tools/hostsim/records/progress_clock.h"
#include "tools/hostsim/records/run_record.h"
#include "windows/unique_owners.h"

namespace tolvane::hostsim {

struct DriverSettings {
    std::vector<std::optional<std::string>> answers;  // nothing: Cancel
    // When given, a PNG picture of every dialog is saved there before it is answered.
    std::optional<std::wstring> picture_directory;
    // Told of each density prompt, numbered from 1, once it has been read and before it is
    // answered.
    std::function<void(std::size_t)> prompt_shown;
};

class ProgramDialogDriver {
public:
    // Each dialog seen or answered, and each text typed, moves `progress`.
    ProgramDialogDriver(DWORD program_process, DriverSettings settings, RunRecord& record,
                        ProgressClock& progress);
    ~ProgramDialogDriver();  // stops the thread
    ProgramDialogDriver(const ProgramDialogDriver&) = delete;
    ProgramDialogDriver& operator=(const ProgramDialogDriver&) = delete;

    void Stop();

private:
    static DWORD WINAPI ThreadStart(void* driver);
    void Run();
    HWND WaitForDialog();
    void Answer(HWND dialog);
    void AnswerNotice(HWND dialog);
    void AnswerPrompt(HWND dialog);
    void SavePicture(HWND dialog, const char* what);
    void WaitUntilClosed(HWND dialog);

    const DWORD program_process_;
    const DriverSettings settings_;
    RunRecord& record_;
    ProgressClock& progress_;
    std::size_t answers_given_ = 0;
    std::size_t prompts_shown_ = 0;
    std::size_t pictures_saved_ = 0;
    std::atomic<bool> stopping_{false};
    windows::UniqueHandle thread_;  // last: starts once everything above is in place
};

}  // namespace tolvane::hostsim
