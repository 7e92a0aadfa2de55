// The density prompt's dialog procedure; the dialog itself is a resource template, which the
// procedure grows to the prompt's text.
#include "platform/win32/input_dialog.h"

#include <algorithm>
#include <new>

#include "platform/win32/input_dialog_ids.h"
#include "windows/unique_owners.h"

namespace tolvane::win32 {

namespace {

// How the static control lays out its text (SS_LEFT, SS_NOPREFIX, SS_EDITCONTROL), so that the
// text is measured as it is painted; DT_EDITCONTROL breaks a word too long for one line.
constexpr UINT kPromptFormat = DT_WORDBREAK | DT_EDITCONTROL | DT_NOPREFIX | DT_EXPANDTABS;

// The module that holds this code, and so the dialog template linked with it.
HINSTANCE ThisModule() {
    HMODULE module = nullptr;
    GetModuleHandleExW(
        GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT,
        reinterpret_cast<LPCWSTR>(&ThisModule), &module);
    return module;
}

// A control's device context with the control's own font selected, given back on every path.
class ControlDc {
public:
    explicit ControlDc(HWND control) : dc_(windows::GetWindowDc(control)) {
        const auto font = reinterpret_cast<HGDIOBJ>(SendMessageW(control, WM_GETFONT, 0, 0));
        if (dc_ && font != nullptr) font_selected_ = windows::SelectInto(dc_.get(), font);
    }

    HDC get() const { return dc_.get(); }

private:
    windows::UniqueHdcWindow dc_;
    windows::UniqueSelectObject font_selected_;  // last: the old font goes back first
};

// The size that the control's text takes with its lines broken at `width` pixels.
SIZE MeasureText(HWND control, const std::wstring& text, int width) {
    const ControlDc dc(control);
    RECT area{0, 0, width, 0};
    if (dc.get() == nullptr || DrawTextW(dc.get(), text.c_str(), static_cast<int>(text.size()),
                                         &area, DT_CALCRECT | kPromptFormat) == 0) {
        return {0, 0};
    }
    return {area.right, area.bottom};
}

int Width(const RECT& area) { return area.right - area.left; }
int Height(const RECT& area) { return area.bottom - area.top; }

// A control's rectangle in its dialog's client coordinates.
RECT PlaceOf(HWND dialog, int id) {
    RECT area{};
    GetWindowRect(GetDlgItem(dialog, id), &area);
    MapWindowPoints(nullptr, dialog, reinterpret_cast<POINT*>(&area), 2);
    return area;
}

void MoveAndGrow(HWND dialog, int id, SIZE move, SIZE grow) {
    const RECT area = PlaceOf(dialog, id);
    SetWindowPos(GetDlgItem(dialog, id), nullptr, area.left + move.cx, area.top + move.cy,
                 Width(area) + grow.cx, Height(area) + grow.cy, SWP_NOZORDER | SWP_NOACTIVATE);
}

// Grows the text area, and the dialog with it, until the whole prompt shows: downwards at the
// template's width, or, where the work area is too short for that, with lines as wide as the
// work area allows. The buttons keep to the right and the entry to the bottom; the dialog
// stays centred in the work area and never reaches beyond it.
void FitPrompt(HWND dialog, const std::wstring& prompt) {
    MONITORINFO monitor{};
    monitor.cbSize = sizeof monitor;
    RECT frame{};
    if (!GetMonitorInfoW(MonitorFromWindow(dialog, MONITOR_DEFAULTTONEAREST), &monitor) ||
        !GetWindowRect(dialog, &frame)) {
        return;
    }
    const RECT& work = monitor.rcWork;
    const RECT text_area = PlaceOf(dialog, IDC_PROMPT);
    // The text's room once the frame, the margins, the buttons and the entry have theirs.
    const int widest = Width(work) - (Width(frame) - Width(text_area));
    const int tallest = Height(work) - (Height(frame) - Height(text_area));
    const HWND control = GetDlgItem(dialog, IDC_PROMPT);
    SIZE needed = MeasureText(control, prompt, Width(text_area));
    if (needed.cy > tallest && widest > Width(text_area)) {
        needed = MeasureText(control, prompt, widest);
    }
    const SIZE grow{std::max(0, std::min<int>(needed.cx, widest) - Width(text_area)),
                    std::max(0, std::min<int>(needed.cy, tallest) - Height(text_area))};
    if (grow.cx == 0 && grow.cy == 0) return;

    MoveAndGrow(dialog, IDC_PROMPT, {0, 0}, grow);
    MoveAndGrow(dialog, IDOK, {grow.cx, 0}, {0, 0});
    MoveAndGrow(dialog, IDCANCEL, {grow.cx, 0}, {0, 0});
    MoveAndGrow(dialog, IDC_ENTRY, {0, grow.cy}, {grow.cx, 0});
    const int width = Width(frame) + grow.cx;
    const int height = Height(frame) + grow.cy;
    SetWindowPos(dialog, nullptr, work.left + (Width(work) - width) / 2,
                 work.top + (Height(work) - height) / 2, width, height,
                 SWP_NOZORDER | SWP_NOACTIVATE);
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
    SetWindowTextW(window, texts_.caption.c_str());
    SetDlgItemTextW(window, IDC_PROMPT, texts_.prompt.c_str());
    SetDlgItemTextW(window, IDOK, texts_.ok.c_str());
    SetDlgItemTextW(window, IDCANCEL, texts_.cancel.c_str());
    FitPrompt(window, texts_.prompt);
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
