// The one reader of whole numbers on the tools' command lines.
#include "runner/whole_number.h"

#include <gtest/gtest.h>

#include <utility>

#include "runner/runner_options.h"

namespace {

using tolvane::runner::UsageError;
using tolvane::runner::WholeNumber;

// Pins how an option's text becomes a whole number: decimal digits within the inclusive bounds
// give the value, leading zeros included, and the refused texts throw a UsageError that names the
// option, its bounds and the text. The largest 64-bit number is still taken.
TEST(WholeNumber, TakesDigitsWithinTheBounds) {
    EXPECT_EQ(WholeNumber("--count", "1", 1, 10), 1u);
    EXPECT_EQ(WholeNumber("--count", "10", 1, 10), 10u);
    EXPECT_EQ(WholeNumber("--count", "007", 1, 10), 7u);
    EXPECT_EQ(WholeNumber("--seed", "18446744073709551615", 0, UINT64_MAX), UINT64_MAX);
}

TEST(WholeNumber, RefusesWhatIsNoNumberWithinTheBounds) {
    // The bounds are 1 to 10 throughout, so +5, 3.0 or a 5 with a blank beside it fails for its
    // form, while 0 and 11 are well formed and fail for their size.
    const std::pair<const char*, const char*> refused[] = {
        {"-1", "negative"},
        {"-0", "negative zero"},
        {"+5", "a sign"},
        {" 5", "a blank before"},
        {"5 ", "a blank after"},
        {"12abc", "trailing letters"},
        {"0x10", "hexadecimal"},
        {"1e3", "an exponent"},
        {"3.0", "a fraction"},
        {"0", "below the least"},
        {"11", "beyond the most"},
        {"18446744073709551616", "beyond 64 bits"},
        {"", "empty"},
    };
    for (const auto& [text, what] : refused) {
        try {
            WholeNumber("--count", text, 1, 10);
            ADD_FAILURE() << what << " \"" << text << "\" taken";
        } catch (const UsageError& error) {
            EXPECT_EQ(error.what(),
                      std::string("--count takes a number from 1 to 10, not \"") + text + "\"")
                << what;
        }
    }
}

}  // namespace
