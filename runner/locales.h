// The users' number formats the runners play, made by the build from runner/locales.txt: each
// locale a scenario or --locale may name, with the separators Windows gives it.
#pragma once

#include <string>
#include <vector>

#include "host/automation/number_text.h"

namespace tolvane::runner {

struct Locale {
    std::string name;                 // as Windows names it: "de-CH"
    automation::NumberFormat format;  // its decimal and grouping symbols
};

// The names, in the table's order.
std::vector<std::string> LocaleNames();

// The number format of the locale with that name; throws std::invalid_argument for a name
// that the table does not have.
const automation::NumberFormat& FormatOf(const std::string& locale);

}  // namespace tolvane::runner
