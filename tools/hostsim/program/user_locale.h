// The Windows user locale that the program will read its number format from, held against the
// scenario's: a run whose Windows gives other separators would test another format.
#pragma once

#include <optional>
#include <string>

namespace tolvane::hostsim {

// Why the user locale's decimal and grouping symbols (GetLocaleInfoEx) are not those of the
// table's `locale`; nothing when they are.
std::optional<std::string> UserLocaleMismatch(const std::string& locale);

}  // namespace tolvane::hostsim
