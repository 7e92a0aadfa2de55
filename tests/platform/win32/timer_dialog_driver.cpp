// The timer dialog driver of the platform tests.
#include "tests/platform/win32/timer_dialog_driver.h"

namespace tolvane::win32::testing {

// A 20 ms timer on the constructing thread looks for the captioned dialog and, once the awaited
// control exists, runs the action on it a single time. The static callback reaches the driver
// through current_, so two drivers must not be alive at once.
TimerDialogDriver* TimerDialogDriver::current_ = nullptr;

TimerDialogDriver::TimerDialogDriver(std::wstring caption, int ready_control,
                                     std::function<void(HWND)> action)
    : caption_(std::move(caption)), ready_control_(ready_control), action_(std::move(action)) {
    current_ = this;
    timer_ = SetTimer(nullptr, 0, 20, &OnTimer);
}

TimerDialogDriver::~TimerDialogDriver() {
    KillTimer(nullptr, timer_);
    current_ = nullptr;
}

void CALLBACK TimerDialogDriver::OnTimer(HWND, UINT, UINT_PTR, DWORD) {
    if (current_ != nullptr) current_->Poll();
}

void TimerDialogDriver::Poll() {
    if (acted_) return;
    const HWND dialog = FindWindowW(L"#32770", caption_.c_str());
    if (dialog == nullptr || GetDlgItem(dialog, ready_control_) == nullptr) return;
    // Set before the action, because an action that pumps messages lets the next tick enter Poll
    // again.
    acted_ = true;
    action_(dialog);
}

std::wstring WindowText(HWND window) {
    // One place more for the terminating null, which GetWindowTextW writes but leaves out of the
    // length it returns.
    std::wstring text(static_cast<std::size_t>(GetWindowTextLengthW(window)) + 1, L'\0');
    text.resize(static_cast<std::size_t>(
        GetWindowTextW(window, text.data(), static_cast<int>(text.size()))));
    return text;
}

}  // namespace tolvane::win32::testing
