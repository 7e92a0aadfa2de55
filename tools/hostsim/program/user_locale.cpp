#include "tools/hostsim/program/user_locale.h"

#include <windows.h>

#include <cstdio>
#include <iterator>

#include "runner/locales.h"
#include "windows/wide_text.h"

namespace tolvane::hostsim {

namespace {

// One setting of the user locale; empty when Windows gives none.
std::wstring UserSetting(LCTYPE setting) {
    wchar_t text[LOCALE_NAME_MAX_LENGTH] = {};
    const int length =
        GetLocaleInfoEx(LOCALE_NAME_USER_DEFAULT, setting, text, static_cast<int>(std::size(text)));
    return length > 1 ? std::wstring(text, static_cast<std::size_t>(length - 1)) : std::wstring();
}

// A symbol as a diagnostic shows it: visible ASCII as it is, anything else as U+XXXX, so that
// a no-break space is told from a space.
std::string Shown(const std::wstring& symbol) {
    std::string shown = "\"";
    for (const wchar_t unit : symbol) {
        if (unit > L' ' && unit < 0x7F) {
            shown += static_cast<char>(unit);
        } else {
            char code[8] = {};
            std::snprintf(code, sizeof code, "U+%04X", static_cast<unsigned>(unit));
            shown += code;
        }
    }
    return shown + "\"";
}

std::string Symbols(const std::wstring& decimal, const std::wstring& grouping) {
    return "decimal " + Shown(decimal) + ", grouping " + Shown(grouping);
}

}  // namespace

std::optional<std::string> UserLocaleMismatch(const std::string& locale) {
    const automation::NumberFormat& wanted = runner::FormatOf(locale);
    const std::wstring decimal = UserSetting(LOCALE_SDECIMAL);
    const std::wstring grouping = UserSetting(LOCALE_STHOUSAND);
    if (windows::Narrow(decimal) == wanted.decimal_separator &&
        windows::Narrow(grouping) == wanted.group_separator) {
        return std::nullopt;
    }
    return "the Windows user locale gives " + Symbols(decimal, grouping) + ", not those of " +
           locale + " (" +
           Symbols(windows::Widen(wanted.decimal_separator),
                   windows::Widen(wanted.group_separator)) +
           ")";
}

}  // namespace tolvane::hostsim
