/*
 * Compares the decimal and grouping symbols of the Windows user locale with those the runner
 * expects for a named locale. Both settings are read from Windows as UTF-8 text, and the result is
 * empty when both match, or else a sentence quoting both pairs.
 */
#include "tools/hostsim/user_locale.h"

#include <windows.h>

#include <iterator>

#include "runner/locales.h"
#include "windows/wide_text.h"

namespace tolvane::hostsim {

namespace {

// One setting of the user locale, UTF-8; empty when Windows gives none.
std::string UserSetting(LCTYPE setting) {
    wchar_t text[LOCALE_NAME_MAX_LENGTH] = {};
    // The length counts the terminating null: "." gives 2 and is narrowed as 1 character. A
    // failure gives 0 and an empty setting 1, and both become an empty string.
    const int length =
        GetLocaleInfoEx(LOCALE_NAME_USER_DEFAULT, setting, text, static_cast<int>(std::size(text)));
    return length > 1 ? windows::Narrow(text, static_cast<std::size_t>(length - 1)) : std::string();
}

std::string Symbols(const std::string& decimal, const std::string& grouping) {
    return "decimal \"" + decimal + "\", grouping \"" + grouping + "\"";
}

}  // namespace

std::optional<std::string> UserLocaleMismatch(const std::string& locale) {
    const automation::NumberFormat& wanted = runner::FormatOf(locale);
    const std::string decimal = UserSetting(LOCALE_SDECIMAL);
    const std::string grouping = UserSetting(LOCALE_STHOUSAND);
    if (decimal == wanted.decimal_separator && grouping == wanted.group_separator) {
        return std::nullopt;
    }
    return "the Windows user locale gives " + Symbols(decimal, grouping) + ", not those of " +
           locale + " (" + Symbols(wanted.decimal_separator, wanted.group_separator) + ")";
}

}  // namespace tolvane::hostsim
