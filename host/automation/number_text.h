// Numbers written as text in a user's number format: the one grammar by which the program
// reads density entries and texts the host returns, on every platform.
#pragma once

#include <string>
#include <string_view>

#include "host/automation/failure.h"
#include "host/automation/wording.h"

namespace tolvane::automation {

// The separators of a user's number format, UTF-8: "." and "," in en-US, "," and "." in de-DE,
// "." and U+2019 in de-CH.
struct NumberFormat {
    std::string decimal_separator;
    std::string group_separator;
};

// Blanks (spaces, tabs) around; an optional "+" or "-"; integral digits, plain or grouped by
// the group separator (a first group of 1 to 3 digits not starting with 0, then groups of
// exactly 3); optionally the decimal separator and fractional digits (either digits may be
// left out, not both); optionally "e" or "E", an optional sign and digits. Where the group
// separator is a no-break space, an ordinary space stands for it too; where it is a right
// single quotation mark (U+2019), an apostrophe (U+0027) does. The value is the
// correctly rounded double. Text outside the grammar fails as not a number (kTypeMismatch),
// a value beyond a double or too small for one as out of range (kOverflow).
Outcome<double> ReadNumber(std::string_view text, const NumberFormat& format,
                           const Wording& wording);

}  // namespace tolvane::automation
