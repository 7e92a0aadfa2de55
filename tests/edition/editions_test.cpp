// The table of editions: each name the runners take finds its edition, its program and its
// profile, and nothing else finds one.
#include "edition/editions.h"

#include <gtest/gtest.h>

#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "edition/edition_profile.h"

namespace tolvane::unit {
namespace {

using edition::Edition;

TEST(Editions, EachNameFindsItsEditionProgramAndProfile) {
    const struct {
        const char* name;
        Edition edition;
        const char* program;
        const char* title;
    } cases[] = {
        {"english", Edition::English, "Tolvane", "Tolvane"},
        {"german", Edition::German, "Tolvane_ohne", "Tolvane_ohne"},
    };
    ASSERT_EQ(edition::AllEditions().size(), std::size(cases));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(edition::FindEdition(c.name), c.edition);
        const edition::EditionEntry& entry = edition::EntryOf(c.edition);
        EXPECT_EQ(entry.edition, c.edition);
        EXPECT_STREQ(entry.name, c.name);
        EXPECT_STREQ(entry.program, c.program);
        EXPECT_EQ(entry.profile().AppTitle, c.title);
    }
    EXPECT_EQ(edition::EditionNames(), (std::vector<std::string>{"english", "german"}));
}

TEST(Editions, NoOtherNameFindsOne) {
    for (const char* name : {"", "English", "GERMAN", "french", "english ", "Tolvane"}) {
        EXPECT_EQ(edition::FindEdition(name), std::nullopt) << '"' << name << '"';
    }
}

}  // namespace
}  // namespace tolvane::unit
