// The sweep judges a scenario by its own locale: it has entries for every locale of the
// runners' table, and none for a locale the table lacks, which it reports instead of judging
// by another's.
#include "tools/fault-sweep/entries.h"

#include <gtest/gtest.h>

#include "runner/locales.h"

namespace tolvane::sweep::testing {
namespace {

TEST(Entries, EveryLocaleOfTheRunnersHasEntriesOfItsOwn) {
    for (const std::string& locale : runner::LocaleNames()) {
        SCOPED_TRACE(locale);
        const std::vector<Entry>* entries = EntriesIn(locale);
        ASSERT_NE(entries, nullptr);
        for (std::size_t i = 0; i < kPositiveEntries; ++i) {
            ASSERT_TRUE((*entries)[i].value);
            EXPECT_GT(*(*entries)[i].value, 0);
        }
    }
    EXPECT_EQ(EntriesIn("xx-XX"), nullptr);
    EXPECT_NE(EntriesIn("fr-FR"), EntriesIn("en-US"));
}

}  // namespace
}  // namespace tolvane::sweep::testing
