// Prints the size of each table of entries, for scripts/reliability-report: one line a locale,
// "en-US: N entries, L Linux-only, T typed under Wine".
#include <iostream>

#include "tests/number_entries/number_entries.h"

int main() {
    for (const auto& table : tolvane::entries::AllLocaleEntries()) {
        std::size_t linux_only = 0;
        std::size_t typed = 0;
        for (const auto& entry : table.entries) {
            linux_only += entry.linux_only ? 1 : 0;
            typed += tolvane::entries::TypedIntoThePrompt(entry) ? 1 : 0;
        }
        std::cout << table.locale << ": " << table.entries.size() << " entries, " << linux_only
                  << " Linux-only, " << typed << " typed under Wine\n";
    }
}
