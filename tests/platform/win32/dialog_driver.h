// Acts on a dialog as a person would, once it shows: found by its caption among the top-level
// dialogs, from a thread timer that the dialog's own modal loop runs.
#pragma once

#include <windows.h>

#include <functional>
#include <string>

namespace tolvane::win32::testing {

class DialogDriver {
public:
    // `ready_control` is a control whose presence tells that the dialog is fully built.
    DialogDriver(std::wstring caption, int ready_control, std::function<void(HWND)> action);
    ~DialogDriver();
    DialogDriver(const DialogDriver&) = delete;
    DialogDriver& operator=(const DialogDriver&) = delete;

    bool Acted() const { return acted_; }

private:
    static void CALLBACK OnTimer(HWND, UINT, UINT_PTR, DWORD);
    void Poll();

    static DialogDriver* current_;  // the timer callback carries no context of its own
    std::wstring caption_;
    int ready_control_;
    std::function<void(HWND)> action_;
    UINT_PTR timer_ = 0;
    bool acted_ = false;
};

// The text of a window or control, as Windows holds it.
std::wstring WindowText(HWND window);

}  // namespace tolvane::win32::testing
