// Reading density entries as the console platform does, in both locales.
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "platform/console/answer_source.h"
#include "platform/console/console_platform.h"

namespace {

using tolvane::automation::Wording;
using tolvane::platform::ConsolePlatform;
using tolvane::platform::ScriptedAnswers;
namespace failure_numbers = tolvane::automation::failure_numbers;

// The fields are filled by position, so a field inserted into Wording would shift these texts.
// Only the two that ParseNumber's refusals give back are set; the tests look at no other wording.
const Wording kWording{"", "", "", "", "out of range", "", "not a number", ""};

struct Reading {
    const char* locale;
    std::string text;
    double number;
};

struct Refusal {
    const char* locale;
    std::string text;
    std::int32_t number;
    const char* description;
};

// Reads one text on a console of its own. A refusal is recorded with EXPECT, since ASSERT cannot
// be used in a function that returns a value, and 0 is returned in its place. No reading in the
// table expects 0, so the caller's comparison fails as well and names the text.
double Parsed(const char* locale, const std::string& text) {
    // No answers are scripted because the text goes straight to ParseNumber and nothing is
    // prompted for.
    ScriptedAnswers answers({});
    std::ostringstream output;
    ConsolePlatform console(kWording, locale, answers, output);
    const auto number = console.ParseNumber(text);
    EXPECT_TRUE(number.ok()) << '"' << text << "\" in " << locale << ": "
                             << number.failure().description;
    return number.ok() ? number.value() : 0;
}

TEST(ParseNumber, ReadsTheLocalesNumberForms) {
    // Blanks and tabs around the number, a leading sign, a missing digit group on one side of the
    // decimal sign and an exponent are all accepted. The longest entry, 1.7976931348623157e308, is
    // the largest finite double and must still be read.
    const Reading readings[] = {
        {"en-US", "1", 1},           {"en-US", " 0.284 ", 0.284},
        {"en-US", "\t2.5\t", 2.5},   {"en-US", "+2", 2},
        {"en-US", "-5", -5},         {"en-US", ".5", 0.5},
        {"en-US", "1.", 1},          {"en-US", "00012", 12},
        {"en-US", "1e3", 1000},      {"en-US", "7.5E+0", 7.5},
        {"en-US", "2.5e-3", 0.0025}, {"en-US", "1.7976931348623157e308", 1.7976931348623157e308},
        {"de-DE", "2,5", 2.5},       {"de-DE", " -1,5e3 ", -1500},
        {"de-DE", ",5", 0.5},        {"de-DE", "7850", 7850},
    };
    for (const Reading& reading : readings) {
        // The comparison is exact, so a reading has to round to the same double as the literal,
        // not merely come close to it.
        EXPECT_EQ(Parsed(reading.locale, reading.text), reading.number)
            << '"' << reading.text << "\" in " << reading.locale;
    }
}

TEST(ParseNumber, RefusesWhatIsNoFiniteNumber) {
    const auto kTypeMismatch = failure_numbers::kTypeMismatch;
    const auto kOverflow = failure_numbers::kOverflow;
    // A text that is no number in its locale is a type mismatch; one that is well formed but does
    // not fit a double is an overflow. So 1e400 and 400 nines overflow, and so does 1e-400, which
    // lies below the smallest positive double and must not quietly become 0. The words for
    // infinity and NaN and the hexadecimal form are listed because C's strtod would accept them.
    // In de-DE "2.5" is refused rather than read as 25 with the point skipped.
    const Refusal refusals[] = {
        {"en-US", "", kTypeMismatch, "not a number"},
        {"en-US", "   ", kTypeMismatch, "not a number"},
        {"en-US", "steel", kTypeMismatch, "not a number"},
        {"en-US", "1.5x", kTypeMismatch, "not a number"},
        {"en-US", ".", kTypeMismatch, "not a number"},
        {"en-US", "1e", kTypeMismatch, "not a number"},
        {"en-US", "e5", kTypeMismatch, "not a number"},
        {"en-US", "+-1", kTypeMismatch, "not a number"},
        {"en-US", "1.2.3", kTypeMismatch, "not a number"},
        {"en-US", "0x10", kTypeMismatch, "not a number"},
        {"en-US", "&H10", kTypeMismatch, "not a number"},
        {"en-US", "inf", kTypeMismatch, "not a number"},
        {"en-US", "-Infinity", kTypeMismatch, "not a number"},
        {"en-US", "nan", kTypeMismatch, "not a number"},
        {"en-US", "NaN(1)", kTypeMismatch, "not a number"},
        // Thousands separators, currency, parentheses and trailing signs are not read.
        {"en-US", "1,000.5", kTypeMismatch, "not a number"},
        {"en-US", "1 000", kTypeMismatch, "not a number"},
        {"en-US", "$5", kTypeMismatch, "not a number"},
        {"en-US", "(5)", kTypeMismatch, "not a number"},
        {"en-US", "5-", kTypeMismatch, "not a number"},
        {"de-DE", "2.5", kTypeMismatch, "not a number"},
        {"de-DE", "1.000,5", kTypeMismatch, "not a number"},
        {"en-US", "1e400", kOverflow, "out of range"},
        {"en-US", "-1e400", kOverflow, "out of range"},
        {"en-US", std::string(400, '9'), kOverflow, "out of range"},
        {"en-US", "1e-400", kOverflow, "out of range"},
        {"de-DE", "1,8e308", kOverflow, "out of range"},
    };
    for (const Refusal& refusal : refusals) {
        ScriptedAnswers answers({});
        std::ostringstream output;
        ConsolePlatform console(kWording, refusal.locale, answers, output);
        const auto number = console.ParseNumber(refusal.text);
        // The lines below read failure(), so a text that is accepted by mistake ends the test
        // here.
        ASSERT_FALSE(number.ok()) << '"' << refusal.text << "\" in " << refusal.locale;
        EXPECT_EQ(number.failure().number, refusal.number) << '"' << refusal.text << '"';
        EXPECT_EQ(number.failure().description, refusal.description) << '"' << refusal.text << '"';
    }
}

TEST(ConsolePlatform, RefusesAnUnknownLocale) {
    ScriptedAnswers answers({});
    std::ostringstream output;
    // The locale is checked on construction, before any number is read, so an unsupported one
    // cannot fall back to another locale's decimal sign.
    EXPECT_THROW(ConsolePlatform(kWording, "fr-FR", answers, output), std::invalid_argument);
}

}  // namespace
