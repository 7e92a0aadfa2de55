#include "host/automation/conversions.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <optional>
#include <string_view>

namespace tolvane::automation {
namespace {

std::string_view TrimBlanks(std::string_view text) {
    const auto first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos) return {};
    const auto last = text.find_last_not_of(" \t");
    return text.substr(first, last - first + 1);
}

// A number written in text, read without regard to the user's locale: the host's own values.
std::optional<double> NumberInText(std::string_view text) {
    text = TrimBlanks(text);
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    double number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (text.empty() || error != std::errc() || end != text.data() + text.size() ||
        !std::isfinite(number)) {
        return std::nullopt;
    }
    return number;
}

Failure Mismatch(const Wording& wording) {
    return wording.Describe({failure_numbers::kTypeMismatch, {}});
}

// The value as a double, for the numeric alternatives and numbers in text.
Outcome<double> NumberOf(const Value& value, const Wording& wording) {
    switch (value.type()) {
        case VarType::Empty:
            return 0.0;
        case VarType::Int16:
            return static_cast<double>(value.as<std::int16_t>());
        case VarType::Int32:
            return static_cast<double>(value.as<std::int32_t>());
        case VarType::Double:
            if (std::isnan(value.as<double>())) return Mismatch(wording);
            return value.as<double>();
        case VarType::Boolean:
            return value.as<bool>() ? -1.0 : 0.0;
        case VarType::Text:
            if (const auto number = NumberInText(value.as<std::string>())) return *number;
            if (value.as<std::string>() == "True") return -1.0;
            if (value.as<std::string>() == "False") return 0.0;
            return Mismatch(wording);
        default:
            return Mismatch(wording);
    }
}

}  // namespace

Outcome<std::int32_t> ToInt32(const Value& value, const Wording& wording) {
    auto number = NumberOf(value, wording);
    if (!number) return number.failure();
    const double rounded = std::nearbyint(number.value());  // half to even
    if (!(rounded >= std::numeric_limits<std::int32_t>::min() &&
          rounded <= std::numeric_limits<std::int32_t>::max())) {
        return wording.Describe({failure_numbers::kOverflow, {}});
    }
    return static_cast<std::int32_t>(rounded);
}

Outcome<std::int16_t> ToInt16(std::int32_t value, const Wording& wording) {
    if (value < std::numeric_limits<std::int16_t>::min() ||
        value > std::numeric_limits<std::int16_t>::max()) {
        return wording.Describe({failure_numbers::kOverflow, {}});
    }
    return static_cast<std::int16_t>(value);
}

Outcome<bool> ToBoolean(const Value& value, const Wording& wording) {
    auto number = NumberOf(value, wording);
    if (!number) return number.failure();
    return number.value() != 0;
}

Outcome<bool> EqualsNumber(const Value& value, std::int32_t number, const Wording& wording) {
    auto own = NumberOf(value, wording);
    if (!own) return own.failure();
    return own.value() == static_cast<double>(number);
}

}  // namespace tolvane::automation
