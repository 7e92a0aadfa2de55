// Acts once on a dialog of the test's own thread as a person would, once it shows: found by its
// caption among the top-level dialogs, from a thread timer that the dialog's own modal loop
// runs. hostsim's ProgramDialogDriver is the other kind: a thread that answers every dialog of
// another process.
#pragma once

#include <windows.h>

#include <functional>
#include <string>

namespace tolvane::win32::testing {

class TimerDialogDriver {
public:
    // `ready_control` is a control whose presence tells that the dialog is fully built.
    TimerDialogDriver(std::wstring caption, int ready_control, std::function<void(HWND)> action);
    ~TimerDialogDriver();
    TimerDialogDriver(const TimerDialogDriver&) = delete;
    TimerDialogDriver& operator=(const TimerDialogDriver&) = delete;

    bool Acted() const { return acted_; }

private:
    static void CALLBACK OnTimer(HWND, UINT, UINT_PTR, DWORD);
    void Poll();

    static TimerDialogDriver* current_;  // a SetTimer callback has no context to find it by
    std::wstring caption_;
    int ready_control_;
    std::function<void(HWND)> action_;
    UINT_PTR timer_ = 0;
    bool acted_ = false;
};

// The text of a window or control, as Windows holds it.
std::wstring WindowText(HWND window);

}  // namespace tolvane::win32::testing
