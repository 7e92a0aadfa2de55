// Conversions of automation values as the program needs them, with the failures they can have.
#pragma once

#include <cstdint>

#include "host/automation/failure.h"
#include "host/automation/value.h"
#include "host/automation/wording.h"

namespace tolvane::automation {

// Numbers round half to even, booleans are -1 and 0, empty is 0, text is read as a number.
Outcome<std::int32_t> ToInt32(const Value& value, const Wording& wording);
Outcome<std::int16_t> ToInt16(std::int32_t value, const Wording& wording);
// Any non-zero number is true; text "True"/"False" or a number in text.
Outcome<bool> ToBoolean(const Value& value, const Wording& wording);
// Numeric equality; empty equals 0; fails for a value that cannot be compared with a number.
Outcome<bool> EqualsNumber(const Value& value, std::int32_t number, const Wording& wording);

}  // namespace tolvane::automation
