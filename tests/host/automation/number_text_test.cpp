// The one grammar of numbers in text: every entry of each locale's table, and separators that
// cannot serve as group separators.
#include "host/automation/number_text.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "edition/edition_profile.h"
#include "tests/number_entries/number_entries.h"

namespace tolvane::unit {
namespace {

using automation::NumberFormat;
using automation::ReadNumber;
using entries::LocaleEntries;

const automation::Wording& German() { return edition::GermanProfile().AutomationWording; }

class LocaleTable : public ::testing::TestWithParam<const LocaleEntries*> {};

TEST_P(LocaleTable, EveryEntryGivesItsValueOrItsFailure) {
    const LocaleEntries& table = *GetParam();
    for (const entries::NumberEntry& entry : table.entries) {
        EXPECT_TRUE(entries::ReadAsExpected(ReadNumber(entry.text, table.format, German()), entry,
                                            German()))
            << entries::Shown(entry.text);
    }
}

std::vector<const LocaleEntries*> Tables() {
    std::vector<const LocaleEntries*> tables;
    for (const LocaleEntries& table : entries::AllLocaleEntries()) tables.push_back(&table);
    return tables;
}

INSTANTIATE_TEST_SUITE_P(Locales, LocaleTable, ::testing::ValuesIn(Tables()), [](const auto& info) {
    std::string name = info.param->locale;
    std::replace(name.begin(), name.end(), '-', '_');
    return name;
});

// A format where the group separator is missing, or is the decimal separator too, still
// reads plain numbers and its decimal separator.
TEST(ReadNumber, WithoutAUsableGroupSeparatorNumbersAreNotGrouped) {
    const struct {
        NumberFormat format;
        std::string text;
        double value;
    } readings[] = {
        {{".", "."}, "1.5", 1.5},
        {{".", "."}, "1.000", 1},
        {{".", ""}, "1000.5", 1000.5},
    };
    for (const auto& reading : readings) {
        const auto read = ReadNumber(reading.text, reading.format, German());
        ASSERT_TRUE(read) << reading.text;
        EXPECT_EQ(read.value(), reading.value) << reading.text;
    }
    EXPECT_FALSE(ReadNumber("1.000.000", {".", "."}, German()));
    EXPECT_FALSE(ReadNumber("1,000", {".", ""}, German()));
}

}  // namespace
}  // namespace tolvane::unit
