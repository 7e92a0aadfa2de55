/*
 * Brings a host's loosely typed value to an integer, a boolean or a comparison result, or to a
 * worded failure. ToInt32, ToBoolean and EqualsNumber all go through NumberOf, which yields a
 * double and hands texts to NumberInText; a failure met there is passed on unchanged. ToInt16
 * stands apart and narrows an integer already obtained. The wording is held by reference, so it
 * must outlive the object.
 */
#include "host/automation/conversions.h"

#include <cmath>
#include <limits>
#include <string_view>

#include "host/automation/failure_numbers.h"

namespace tolvane::automation {
namespace {

// Folds only the ASCII letters of the text, independent of locale, so the word must be given in
// lower case.
bool EqualsIgnoringCase(const std::string& text, std::string_view word) {
    if (text.size() != word.size()) return false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        const char lower = c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
        if (lower != word[i]) return false;
    }
    return true;
}

}  // namespace

// A text that is no number keeps the conversion's own failure, a type mismatch; one beyond a
// double is out of range, as any number would be.
Outcome<double> Conversions::NumberInText(const std::string& text) const {
    auto number = ReadNumber(text, format_(), wording_);
    if (number || number.failure().number == failure_numbers::kOverflow) return number;
    if (EqualsIgnoringCase(text, "true")) return -1.0;
    if (EqualsIgnoringCase(text, "false")) return 0.0;
    return wording_.Describe({failure_numbers::kTypeMismatch, {}});
}

// The value as a double, for the numeric alternatives and numbers in text.
Outcome<double> Conversions::NumberOf(const Value& value) const {
    switch (value.type()) {
        case VarType::Empty:
            return 0.0;
        case VarType::Int16:
            return static_cast<double>(value.as<std::int16_t>());
        case VarType::Int32:
            return static_cast<double>(value.as<std::int32_t>());
        case VarType::Double:
            return value.as<double>();
        case VarType::Boolean:
            return value.as<bool>() ? -1.0 : 0.0;
        case VarType::Text:
            return NumberInText(value.as<std::string>());
        // Null, objects, by-reference values and the other types the program never reads end here.
        default:
            return wording_.Describe({failure_numbers::kTypeMismatch, {}});
    }
}

Outcome<std::int32_t> Conversions::ToInt32(const Value& value) const {
    auto number = NumberOf(value);
    if (!number) return number.failure();
    // Rounding comes before the range check: 2147483647.4 becomes 2147483647 and passes, while
    // 2147483647.5 becomes 2147483648 and fails. The cast below is defined only for a value in
    // range.
    const double rounded = std::nearbyint(number.value());  // half to even
    // Written so that a NaN fails too.
    if (!(rounded >= std::numeric_limits<std::int32_t>::min() &&
          rounded <= std::numeric_limits<std::int32_t>::max())) {
        return wording_.Describe({failure_numbers::kOverflow, {}});
    }
    return static_cast<std::int32_t>(rounded);
}

Outcome<std::int16_t> Conversions::ToInt16(std::int32_t value) const {
    if (value < std::numeric_limits<std::int16_t>::min() ||
        value > std::numeric_limits<std::int16_t>::max()) {
        return wording_.Describe({failure_numbers::kOverflow, {}});
    }
    return static_cast<std::int16_t>(value);
}

Outcome<bool> Conversions::ToBoolean(const Value& value) const {
    auto number = NumberOf(value);
    if (!number) return number.failure();
    return number.value() != 0;
}

Outcome<bool> Conversions::EqualsNumber(const Value& value, std::int32_t number) const {
    auto own = NumberOf(value);
    if (!own) return own.failure();
    // Compared without rounding, so 1.5 does not equal 1, and a true boolean equals -1, not 1.
    return own.value() == static_cast<double>(number);
}

}  // namespace tolvane::automation
