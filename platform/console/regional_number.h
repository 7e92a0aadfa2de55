// Reading a number as a user types it in a regional format, the way the Windows conversion of
// text to a double does, less its leniencies (thousands separators, currency, hexadecimal).
#pragma once

#include <string_view>

#include "host/automation/failure.h"
#include "host/automation/wording.h"

namespace tolvane::platform {

// Blanks around it, an optional sign, digits with `decimal_separator` (the integral or the
// fractional digits may be left out, not both) and an optional exponent: "e" or "E", an
// optional sign and digits. A value that does not fit a finite double fails as out of range.
automation::Outcome<double> ReadRegionalNumber(std::string_view text, char decimal_separator,
                                               const automation::Wording& wording);

}  // namespace tolvane::platform
