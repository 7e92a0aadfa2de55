// The modal one-line prompt: caption, wrapped prompt text, an entry field, OK and Cancel.
#pragma once

#include <windows.h>

#include <string>

namespace tolvane::win32 {

// Everything the prompt shows, in the edition's language.
struct PromptTexts {
    std::wstring prompt;
    std::wstring caption;
    std::wstring ok;
    std::wstring cancel;
};

class InputDialog {
public:
    explicit InputDialog(PromptTexts texts) : texts_(std::move(texts)) {}

    // IDOK (Enter or the OK button) or IDCANCEL (Esc, Cancel or the close box); IDABORT when
    // the entry could not be kept, -1 or 0 when the dialog could not be shown.
    INT_PTR DoModal(HWND owner);
    // The entry as it stood when OK closed the dialog.
    const std::wstring& Text() const { return text_; }

private:
    static INT_PTR CALLBACK DialogProc(HWND window, UINT message, WPARAM w_param,
                                       LPARAM l_param) noexcept;
    INT_PTR OnMessage(HWND window, UINT message, WPARAM w_param) noexcept;
    void OnInit(HWND window) noexcept;
    void OnOk(HWND window) noexcept;

    PromptTexts texts_;
    std::wstring text_;
};

}  // namespace tolvane::win32
