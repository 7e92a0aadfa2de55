// Numbers read the Windows way in the user's locale, and what counts as no number.
#include "platform/win32/number_reading.h"

#include <gtest/gtest.h>
#include <windows.h>

namespace tolvane::win32 {
namespace {

namespace failure_numbers = automation::failure_numbers;

const automation::Wording& TestWording() {
    static const automation::Wording wording{"", "", "", "", "out of range", "", "not a number",
                                             ""};
    return wording;
}

// The locale's own decimal separator, so that the cases hold in any user locale.
std::string DecimalSeparator() {
    wchar_t separator[4] = {};
    GetLocaleInfoW(LOCALE_USER_DEFAULT, LOCALE_SDECIMAL, separator, 4);
    return separator[0] == L',' ? "," : ".";
}

TEST(ReadNumber, ReadsNumbersInTheUsersFormat) {
    const std::string point = DecimalSeparator();
    const struct {
        std::string text;
        double value;
    } cases[] = {
        {"7850", 7850},
        {" 42 ", 42},
        {"-3", -3},
        {"0" + point + "284", 0.284},
        {"1" + point + "5E3", 1500},
        {"+2", 2},
    };
    for (const auto& c : cases) {
        const auto read = ReadNumber(c.text, TestWording());
        ASSERT_TRUE(read) << c.text;
        EXPECT_DOUBLE_EQ(read.value(), c.value) << c.text;
    }
}

TEST(ReadNumber, FailsOnWhatIsNoFiniteNumber) {
    const struct {
        std::string text;
        std::int32_t number;
    } cases[] = {
        {"", failure_numbers::kTypeMismatch},
        {"abc", failure_numbers::kTypeMismatch},
        {"12kg", failure_numbers::kTypeMismatch},
        {"1E400", failure_numbers::kOverflow},
        // Some implementations give infinity rather than an overflow for so many digits.
        {std::string(400, '9'), failure_numbers::kOverflow},
    };
    for (const auto& c : cases) {
        const auto read = ReadNumber(c.text, TestWording());
        ASSERT_FALSE(read) << c.text;
        EXPECT_EQ(read.failure().number, c.number) << c.text;
        EXPECT_EQ(read.failure().description,
                  c.number == failure_numbers::kOverflow ? "out of range" : "not a number")
            << c.text;
    }
}

}  // namespace
}  // namespace tolvane::win32
