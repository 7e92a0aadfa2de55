// The density prompt's dialog procedure; the dialog itself is a resource template.
#include "platform/win32/input_dialog.h"

#include <new>

#include "platform/win32/input_dialog_ids.h"

namespace tolvane::win32 {

namespace {

// The module that holds this code, and so the dialog template linked with it.
HINSTANCE ThisModule() {
    HMODULE module = nullptr;
    GetModuleHandleExW(
        GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT,
        reinterpret_cast<LPCWSTR>(&ThisModule), &module);
    return module;
}

}  // namespace

INT_PTR InputDialog::DoModal(HWND owner) {
    text_.clear();
    return DialogBoxParamW(ThisModule(), MAKEINTRESOURCEW(IDD_INPUT), owner, &DialogProc,
                           reinterpret_cast<LPARAM>(this));
}

// Called by the system: the dialog object travels in DWLP_USER from WM_INITDIALOG on.
INT_PTR CALLBACK InputDialog::DialogProc(HWND window, UINT message, WPARAM w_param,
                                         LPARAM l_param) noexcept {
    if (message == WM_INITDIALOG) SetWindowLongPtrW(window, DWLP_USER, l_param);
    auto* const dialog = reinterpret_cast<InputDialog*>(GetWindowLongPtrW(window, DWLP_USER));
    return dialog == nullptr ? FALSE : dialog->OnMessage(window, message, w_param);
}

INT_PTR InputDialog::OnMessage(HWND window, UINT message, WPARAM w_param) noexcept {
    switch (message) {
        case WM_INITDIALOG:
            OnInit(window);
            return FALSE;  // the focus is set already
        case WM_COMMAND:
            switch (LOWORD(w_param)) {
                case IDOK:
                    OnOk(window);
                    return TRUE;
                case IDCANCEL:  // also Esc and the close box
                    EndDialog(window, IDCANCEL);
                    return TRUE;
                default:
                    return FALSE;
            }
        default:
            return FALSE;
    }
}

void InputDialog::OnInit(HWND window) noexcept {
    SetWindowTextW(window, caption_.c_str());
    SetDlgItemTextW(window, IDC_PROMPT, prompt_.c_str());
    SetFocus(GetDlgItem(window, IDC_ENTRY));
}

void InputDialog::OnOk(HWND window) noexcept {
    const HWND entry = GetDlgItem(window, IDC_ENTRY);
    try {
        text_.assign(static_cast<std::size_t>(GetWindowTextLengthW(entry)) + 1, L'\0');
        const int length = GetWindowTextW(entry, text_.data(), static_cast<int>(text_.size()));
        text_.resize(static_cast<std::size_t>(length));
    } catch (const std::bad_alloc&) {
        EndDialog(window, IDABORT);
        return;
    }
    EndDialog(window, IDOK);
}

}  // namespace tolvane::win32
