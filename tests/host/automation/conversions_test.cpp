// The conversions of host values: rounding, range, booleans, NaN, text in the user's number
// format and type mismatches.
#include "host/automation/conversions.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>

#include "edition/edition_profile.h"
#include "host/automation/failure_numbers.h"

namespace tolvane::unit {
namespace {

using automation::Value;
namespace failure_numbers = automation::failure_numbers;

// Tables pair an input with what its conversion should give, and ExpectOutcome checks value,
// failure number and wording for whichever result type comes back. Most cases run on
// kUnitedStates; kGermany takes the same texts with the separators exchanged. Both constants carry
// the English wording, which ExpectOutcome compares against, so the test of German messages builds
// its own Conversions and checks them directly. A last test counts how often the number format is
// fetched.
const automation::Wording& English() { return edition::EnglishProfile().AutomationWording; }
// A user's number format, given whenever it is asked for.
automation::Conversions::FormatSource Format(const automation::NumberFormat& format) {
    // The format is captured by copy because callers pass a temporary, which is gone by the time a
    // conversion asks for it.
    return [format] { return format; };
}

// The English edition's wording with a user's number format.
const automation::Conversions kUnitedStates(Format({".", ","}), English());
const automation::Conversions kGermany(Format({",", "."}), English());

// What a conversion should give: a value, or a failure with this number.
struct Expected {
    // Empty means that a failure is expected, and only then is failure_number compared. Boolean
    // results are kept here as 0 or 1.
    std::optional<std::int32_t> value;
    std::int32_t failure_number = 0;
};
// Also takes a bool: Yields(true) expects 1, the form a converted bool has after the cast in
// ExpectOutcome.
Expected Yields(std::int32_t value) { return {value, 0}; }
Expected FailsWith(std::int32_t number) { return {std::nullopt, number}; }

struct Case {
    const char* name;
    // A plain function pointer, so the lambdas in the tables may capture nothing; they can still
    // name kNaN and kInfinity, which live at namespace scope.
    Value (*make)();
    Expected expected;
};

// Serves the 32-bit, 16-bit and boolean results alike by widening each to 32 bits before
// comparing.
template <typename T>
void ExpectOutcome(const automation::Outcome<T>& outcome, const Expected& expected) {
    if (expected.value) {
        // A failed ASSERT leaves only this helper, before value() is read from a failed outcome;
        // the caller's loop goes on to its next case.
        ASSERT_TRUE(outcome.ok()) << outcome.failure().description;
        EXPECT_EQ(static_cast<std::int32_t>(outcome.value()), *expected.value);
        return;
    }
    ASSERT_FALSE(outcome.ok());
    EXPECT_EQ(outcome.failure().number, expected.failure_number);
    // Any number but kOverflow is taken to go with the type mismatch text, so a case expecting a
    // third failure number needs a branch of its own here.
    const std::string wording = expected.failure_number == failure_numbers::kOverflow
                                    ? English().OutOfRange
                                    : English().TypeMismatch;
    EXPECT_EQ(outcome.failure().description, wording);
}

const double kNaN = std::numeric_limits<double>::quiet_NaN();
const double kInfinity = std::numeric_limits<double>::infinity();

TEST(ToInt32, RoundsHalfToEvenAndFailsOutsideTheRange) {
    // The range applies to the rounded number: 2147483647.4 becomes 2147483647 and fits, while
    // 2147483647.5 ties to the even 2147483648 and overflows. At the other end -2147483648.5 ties
    // to -2147483648, which still fits. That minimum is written as -2147483647 - 1 because
    // 2147483648 is itself too large for a 32-bit int. NaN counts as out of range, not as a
    // mismatch, and true converts to -1.
    const Case cases[] = {
        {"empty", [] { return Value(); }, Yields(0)},
        {"int16", [] { return Value(std::int16_t{-5}); }, Yields(-5)},
        {"int32 max", [] { return Value(std::int32_t{2147483647}); }, Yields(2147483647)},
        {"0.5", [] { return Value(0.5); }, Yields(0)},
        {"1.5", [] { return Value(1.5); }, Yields(2)},
        {"2.5", [] { return Value(2.5); }, Yields(2)},
        {"-2.5", [] { return Value(-2.5); }, Yields(-2)},
        {"-3.5", [] { return Value(-3.5); }, Yields(-4)},
        {"2.6", [] { return Value(2.6); }, Yields(3)},
        {"just below max", [] { return Value(2147483647.4); }, Yields(2147483647)},
        {"rounds above max", [] { return Value(2147483647.5); },
         FailsWith(failure_numbers::kOverflow)},
        {"rounds to min", [] { return Value(-2147483648.5); }, Yields(-2147483647 - 1)},
        {"below min", [] { return Value(-2147483649.0); }, FailsWith(failure_numbers::kOverflow)},
        {"infinity", [] { return Value(kInfinity); }, FailsWith(failure_numbers::kOverflow)},
        {"NaN", [] { return Value(kNaN); }, FailsWith(failure_numbers::kOverflow)},
        {"true", [] { return Value(true); }, Yields(-1)},
        {"false", [] { return Value(false); }, Yields(0)},
        {"text with blanks", [] { return Value(" 42 "); }, Yields(42)},
        {"text 2.5", [] { return Value("2.5"); }, Yields(2)},
        {"text True", [] { return Value("True"); }, Yields(-1)},
        {"text grouped", [] { return Value("1,000"); }, Yields(1000)},
        {"text too large", [] { return Value("3e9"); }, FailsWith(failure_numbers::kOverflow)},
        {"text beyond a double", [] { return Value("1e400"); },
         FailsWith(failure_numbers::kOverflow)},
        {"text wrongly grouped", [] { return Value("7,85"); },
         FailsWith(failure_numbers::kTypeMismatch)},
        {"text hexadecimal", [] { return Value("&H10"); },
         FailsWith(failure_numbers::kTypeMismatch)},
        {"text infinity", [] { return Value("inf"); }, FailsWith(failure_numbers::kTypeMismatch)},
        {"empty text", [] { return Value(""); }, FailsWith(failure_numbers::kTypeMismatch)},
        {"letters", [] { return Value("many"); }, FailsWith(failure_numbers::kTypeMismatch)},
        {"object", [] { return Value(automation::ObjectRef{}); },
         FailsWith(failure_numbers::kTypeMismatch)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ExpectOutcome(kUnitedStates.ToInt32(c.make()), c.expected);
    }
}

TEST(ToInt32, ByReferenceSlotsAreNoNumbers) {
    // The variable holds a number that would convert, so the expected mismatch shows that the
    // reference is not followed to its target.
    double variable = 3;
    EXPECT_EQ(kUnitedStates.ToInt32(Value(&variable)).failure().number,
              failure_numbers::kTypeMismatch);
}

TEST(ToInt16, FailsOutsideSixteenSignedBits) {
    // Both limits are tried with their nearest neighbours outside. 40000 would turn into -25536 if
    // its upper bits were merely cut off, so it has to fail rather than wrap.
    const std::pair<std::int32_t, Expected> cases[] = {
        {32767, Yields(32767)},
        {-32768, Yields(-32768)},
        {32768, FailsWith(failure_numbers::kOverflow)},
        {-32769, FailsWith(failure_numbers::kOverflow)},
        {40000, FailsWith(failure_numbers::kOverflow)},
    };
    for (const auto& [input, expected] : cases) {
        SCOPED_TRACE(input);
        ExpectOutcome(kUnitedStates.ToInt16(input), expected);
    }
}

TEST(ToBoolean, AnyNonZeroNumberIsTrue) {
    // The number is tested unrounded: 0.1 is true, although rounding it first would give 0.
    // Negative zero compares equal to zero and is false; NaN does not, and is true. Texts may be
    // the words true and false in any case, or a number such as "0", but a word that merely begins
    // alike, "Truth", is a mismatch.
    const Case cases[] = {
        {"empty", [] { return Value(); }, Yields(false)},
        {"zero", [] { return Value(std::int32_t{0}); }, Yields(false)},
        {"two", [] { return Value(std::int32_t{2}); }, Yields(true)},
        {"small double", [] { return Value(0.1); }, Yields(true)},
        {"negative zero", [] { return Value(-0.0); }, Yields(false)},
        {"NaN", [] { return Value(kNaN); }, Yields(true)},
        {"boolean true", [] { return Value(true); }, Yields(true)},
        {"text True", [] { return Value("True"); }, Yields(true)},
        {"text False", [] { return Value("False"); }, Yields(false)},
        {"text TRUE", [] { return Value("TRUE"); }, Yields(true)},
        {"text true", [] { return Value("true"); }, Yields(true)},
        {"text fAlSe", [] { return Value("fAlSe"); }, Yields(false)},
        {"text Truth", [] { return Value("Truth"); }, FailsWith(failure_numbers::kTypeMismatch)},
        {"text 0", [] { return Value("0"); }, Yields(false)},
        {"text yes", [] { return Value("yes"); }, FailsWith(failure_numbers::kTypeMismatch)},
        {"object", [] { return Value(automation::ObjectRef{}); },
         FailsWith(failure_numbers::kTypeMismatch)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ExpectOutcome(kUnitedStates.ToBoolean(c.make()), c.expected);
    }
}

TEST(EqualsNumber, ComparesNumericallyAndFailsForWhatIsNoNumber) {
    // Like Case, with the number to compare against added.
    struct Comparison {
        const char* name;
        Value (*make)();
        std::int32_t number;
        Expected expected;
    };
    // Nothing is rounded before comparing, so 1.0000001 is not 1. Empty equals 0 alone among the
    // numbers tried, and true equals -1 as it does in ToInt32. NaN gives a plain false where
    // ToInt32 fails with an overflow.
    const Comparison cases[] = {
        {"int32 1", [] { return Value(std::int32_t{1}); }, 1, Yields(true)},
        {"int16 4", [] { return Value(std::int16_t{4}); }, 4, Yields(true)},
        {"double 1", [] { return Value(1.0); }, 1, Yields(true)},
        {"double near 1", [] { return Value(1.0000001); }, 1, Yields(false)},
        {"int32 3", [] { return Value(std::int32_t{3}); }, 1, Yields(false)},
        {"empty and 0", [] { return Value(); }, 0, Yields(true)},
        {"empty and 1", [] { return Value(); }, 1, Yields(false)},
        {"empty and 4", [] { return Value(); }, 4, Yields(false)},
        {"text 4", [] { return Value("4"); }, 4, Yields(true)},
        {"true and -1", [] { return Value(true); }, -1, Yields(true)},
        {"letters", [] { return Value("part"); }, 1, FailsWith(failure_numbers::kTypeMismatch)},
        {"NaN and 1", [] { return Value(kNaN); }, 1, Yields(false)},
        {"NaN and 4", [] { return Value(kNaN); }, 4, Yields(false)},
        {"object", [] { return Value(automation::ObjectRef{}); }, 1,
         FailsWith(failure_numbers::kTypeMismatch)},
    };
    for (const Comparison& c : cases) {
        SCOPED_TRACE(c.name);
        ExpectOutcome(kUnitedStates.EqualsNumber(c.make(), c.number), c.expected);
    }
}

// The same texts read in en-US and in de-DE.
TEST(Conversions, TextIsReadInTheUsersNumberFormat) {
    // "4.000" succeeds in both formats with different values: the point is a decimal separator in
    // the first, giving 4, and a group separator in the second, giving 4000. "1,0" and "1.0" each
    // fail where their separator would have to group a single digit. " -2,5e1 " is -2.5 times 10,
    // so -25, with the blanks around it ignored.
    const struct {
        const char* text;
        Expected united_states;
        Expected germany;
    } cases[] = {
        {"1,0", FailsWith(failure_numbers::kTypeMismatch), Yields(1)},
        {"1.0", Yields(1), FailsWith(failure_numbers::kTypeMismatch)},
        {"4.000", Yields(4), Yields(4000)},
        {" -2,5e1 ", FailsWith(failure_numbers::kTypeMismatch), Yields(-25)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        ExpectOutcome(kUnitedStates.ToInt32(Value(c.text)), c.united_states);
        ExpectOutcome(kGermany.ToInt32(Value(c.text)), c.germany);
    }
    // Comparison reads text by the same format as conversion does.
    EXPECT_TRUE(kGermany.EqualsNumber(Value("1,0"), 1).value());
}

TEST(Conversions, FailuresAreWordedInTheEditionsLanguage) {
    const auto& german = edition::GermanProfile().AutomationWording;
    // German wording is paired with the German format here, but the message follows the wording
    // alone.
    const automation::Conversions convert(Format({",", "."}), german);
    EXPECT_EQ(convert.ToInt16(40000).failure().description, german.OutOfRange);
    EXPECT_EQ(convert.ToInt32(Value("viele")).failure().description, german.TypeMismatch);
    // This overflow arises while the text is being read, unlike the 16-bit one above, and must
    // carry the same message.
    EXPECT_EQ(convert.ToInt32(Value("1e400")).failure().description, german.OutOfRange);
}

// The platform is asked for the user's number format only when a text is to be read: numbers,
// booleans and empty values are converted without it.
TEST(Conversions, OnlyATextAsksForTheNumberFormat) {
    // Captured by reference below, so that the test sees the count; it is declared before the
    // Conversions that holds the lambda and therefore outlives it.
    int asked = 0;
    const automation::Conversions convert(
        [&asked] {
            ++asked;
            return automation::NumberFormat{".", ","};
        },
        English());
    EXPECT_EQ(convert.ToInt32(Value(std::int32_t{3})).value(), 3);
    EXPECT_TRUE(convert.ToBoolean(Value(true)).value());
    EXPECT_TRUE(convert.EqualsNumber(Value(2.0), 2).value());
    EXPECT_EQ(convert.ToInt32(Value()).value(), 0);
    // Still zero after four conversions, which also shows that constructing the Conversions does
    // not fetch the format.
    EXPECT_EQ(asked, 0);
    EXPECT_EQ(convert.ToInt32(Value("7")).value(), 7);
    // One text costs exactly one request.
    EXPECT_EQ(asked, 1);
}

}  // namespace
}  // namespace tolvane::unit
