// The table of editions: every edition has one entry, with a name, a program and a profile of its
// own; its name finds it and nothing else finds one.
#include "edition/editions.h"

#include <gtest/gtest.h>

#include <cctype>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "edition/edition_profile.h"

namespace tolvane::unit {
namespace {

using edition::AllEditions;
using edition::Edition;
using edition::EditionEntry;

TEST(Editions, EveryEditionHasOneEntryOfItsOwn) {
    for (const Edition edition : {Edition::English, Edition::German}) {
        const EditionEntry& entry = edition::EntryOf(edition);
        SCOPED_TRACE(entry.name);
        EXPECT_EQ(entry.edition, edition);
        EXPECT_EQ(edition::FindEdition(entry.name), edition);
        // A program's notices without a caption of their own bear the program's name.
        EXPECT_EQ(entry.profile().AppTitle, entry.program);
    }
    std::set<Edition> editions;
    std::set<std::string> names;
    std::set<std::string> programs;
    std::set<const edition::EditionProfile*> profiles;
    std::vector<std::string> names_in_order;
    for (const EditionEntry& entry : AllEditions()) {
        editions.insert(entry.edition);
        names.insert(entry.name);
        programs.insert(entry.program);
        profiles.insert(&entry.profile());
        names_in_order.emplace_back(entry.name);
    }
    EXPECT_EQ(editions.size(), AllEditions().size()) << "an edition with two entries";
    EXPECT_EQ(names.size(), AllEditions().size()) << "two editions of one name";
    EXPECT_EQ(programs.size(), AllEditions().size()) << "two editions of one program";
    EXPECT_EQ(profiles.size(), AllEditions().size()) << "two editions of one profile";
    EXPECT_EQ(edition::EditionNames(), names_in_order);
}

// The runners take the name exactly as written: no other spelling of it, nor the program's
// name, finds an edition.
TEST(Editions, NoOtherNameFindsOne) {
    std::vector<std::string> others = {"", " ", "french"};
    for (const EditionEntry& entry : AllEditions()) {
        const std::string name = entry.name;
        std::string capital = name;
        capital[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(capital[0])));
        std::string upper = name;
        for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        others.insert(others.end(), {capital, upper, name + " ", " " + name,
                                     name.substr(0, name.size() - 1), entry.program});
    }
    for (const std::string& name : others) {
        EXPECT_EQ(edition::FindEdition(name), std::nullopt) << '"' << name << '"';
    }
}

}  // namespace
}  // namespace tolvane::unit
