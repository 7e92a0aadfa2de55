// Conversions of automation values as the program needs them, with the failures they can have.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <utility>

#include "host/automation/failure.h"
#include "host/automation/number_text.h"
#include "host/automation/value.h"
#include "host/automation/wording.h"

namespace tolvane::automation {

// Numbers round half to even, booleans are -1 and 0, empty is 0, and a text is read as a
// number in the user's number format, or as "True" or "False" in any letter case. A NaN is a
// number: equal to none, true, and out of range for an integer.
class Conversions {
public:
    // Where the user's number format comes from. It is asked only when a text is to be read,
    // which a host's values seldom are, so that a conversion of a number asks the platform
    // nothing.
    using FormatSource = std::function<NumberFormat()>;

    Conversions(FormatSource format, const Wording& wording)
        : format_(std::move(format)), wording_(wording) {}

    Outcome<std::int32_t> ToInt32(const Value& value) const;
    Outcome<std::int16_t> ToInt16(std::int32_t value) const;
    // Any non-zero number is true.
    Outcome<bool> ToBoolean(const Value& value) const;
    // Numeric equality; fails for a value that cannot be compared with a number.
    Outcome<bool> EqualsNumber(const Value& value, std::int32_t number) const;

private:
    Outcome<double> NumberOf(const Value& value) const;
    Outcome<double> NumberInText(const std::string& text) const;

    FormatSource format_;
    const Wording& wording_;
};

}  // namespace tolvane::automation
