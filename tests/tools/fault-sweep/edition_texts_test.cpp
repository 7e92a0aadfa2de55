// The sweep judges a run by the texts of the edition that its scenario names: every edition
// the runners offer has texts of its own in the sweep, and a name it does not know has none
// rather than another edition's.
#include "tools/fault-sweep/edition_texts.h"

#include <gtest/gtest.h>

#include "edition/editions.h"

namespace tolvane::sweep {
namespace {

TEST(EditionTexts, EveryEditionOfTheRunnersHasItsOwn) {
    for (const edition::EditionEntry& entry : edition::AllEditions()) {
        const EditionTexts* const texts = TextsNamed(entry.name);
        ASSERT_NE(texts, nullptr) << entry.name;
        EXPECT_EQ(texts->edition, entry.name);
    }
}

TEST(EditionTexts, AnUnknownEditionHasNone) {
    EXPECT_EQ(TextsNamed("klingon"), nullptr);
    EXPECT_EQ(TextsNamed(""), nullptr);
    EXPECT_EQ(TextsNamed("English"), nullptr);
}

}  // namespace
}  // namespace tolvane::sweep
