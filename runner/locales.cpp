#include "runner/locales.h"

#include <stdexcept>

#include "locale_rows.h"

namespace tolvane::runner {

std::vector<std::string> LocaleNames() {
    std::vector<std::string> names;
    for (const Locale& locale : kLocaleRows) names.push_back(locale.name);
    return names;
}

const automation::NumberFormat& FormatOf(const std::string& locale) {
    for (const Locale& row : kLocaleRows) {
        if (row.name == locale) return row.format;
    }
    throw std::invalid_argument("unknown locale \"" + locale + "\"");
}

}  // namespace tolvane::runner
