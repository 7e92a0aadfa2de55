// Prints the size of each table of entries as JSON, for scripts/reliability-report: a list with
// one object a locale, {"locale", "entries", "linux_only", "typed_under_wine"}.
#include <exception>
#include <iostream>

#include <nlohmann/json.hpp>

#include "tests/number_entries/number_entries.h"

namespace {

// The longest entry the Windows number test types into the prompt's entry field.
constexpr std::size_t kTypedAtMost = 30000;

nlohmann::json Counts() {
    nlohmann::json tables = nlohmann::json::array();
    for (const auto& table : tolvane::entries::AllLocaleEntries()) {
        std::size_t linux_only = 0;
        std::size_t typed = 0;
        for (const auto& entry : table.entries) {
            linux_only += entry.linux_only ? 1 : 0;
            typed += !entry.linux_only && entry.text.size() <= kTypedAtMost ? 1 : 0;
        }
        tables.push_back({{"locale", table.locale},
                          {"entries", table.entries.size()},
                          {"linux_only", linux_only},
                          {"typed_under_wine", typed}});
    }
    return tables;
}

}  // namespace

int main() {
    try {
        std::cout << Counts().dump(2) << '\n';
    } catch (const std::exception& error) {  // memory that ran out
        std::cerr << "number_entry_counts: " << error.what() << '\n';
        return 1;
    }
}
