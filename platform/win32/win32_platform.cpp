// Notices and the prompt as modal windows of their own. They have no owner: the program has
// no window, and the host's window belongs to another process, whose input queue an owned
// window would share, so that a busy host would freeze the notice as well. Instead each asks
// for the foreground, which Windows grants to a program the user has just started from the
// host. None is topmost: the user may bring the host's window or a data sheet in front of it
// to look something up, and come back to it from the taskbar.
#include "platform/win32/win32_platform.h"

#include <windows.h>

#include <iterator>

#include "platform/win32/input_dialog.h"
#include "platform/win32/notice_lines.h"
#include "windows/wide_text.h"

namespace tolvane::win32 {

using automation::Failure;

namespace {

Failure LastError() { return {static_cast<std::int32_t>(HRESULT_FROM_WIN32(GetLastError())), {}}; }

// One of the user's locale settings, UTF-8; empty when it cannot be read, so that the number
// format then has no such separator.
std::string UserLocaleText(LCTYPE setting) {
    wchar_t text[16] = {};  // a separator setting holds at most three characters
    const int length =
        GetLocaleInfoEx(LOCALE_NAME_USER_DEFAULT, setting, text, static_cast<int>(std::size(text)));
    if (length <= 1) return {};
    return Narrow(text, static_cast<std::size_t>(length - 1));
}

}  // namespace

automation::Status Win32Platform::ShowNotice(const std::string& text, platform::NoticeKind kind,
                                             const std::string& caption) {
    const UINT icon = kind == platform::NoticeKind::Error ? MB_ICONSTOP : MB_ICONINFORMATION;
    const UINT style = MB_OK | icon | MB_SETFOREGROUND;
    if (MessageBoxW(nullptr, NoticeLines(Widen(text)).c_str(), Widen(caption).c_str(), style) ==
        0) {
        return LastError();
    }
    return {};
}

automation::Outcome<std::string> Win32Platform::AskText(const std::string& prompt,
                                                        const std::string& caption) {
    InputDialog dialog(
        {Widen(prompt), Widen(caption), Widen(profile_.OkLabel), Widen(profile_.CancelLabel)});
    switch (dialog.DoModal(nullptr)) {
        case IDOK:
            return Narrow(dialog.Text());
        case IDCANCEL:
            return std::string();
        case IDABORT:
            return Failure{static_cast<std::int32_t>(E_OUTOFMEMORY), {}};
        default:
            return LastError();
    }
}

automation::NumberFormat Win32Platform::UserNumberFormat() {
    return {UserLocaleText(LOCALE_SDECIMAL), UserLocaleText(LOCALE_STHOUSAND)};
}

}  // namespace tolvane::win32
