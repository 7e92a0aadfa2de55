// The grammar is checked first, so that what std::from_chars accepts beyond it (infinity and
// NaN spellings, hexadecimal with its format flag) never counts as a number.
#include "platform/console/regional_number.h"

#include <charconv>
#include <cmath>
#include <optional>
#include <regex>
#include <string>

namespace tolvane::platform {

using automation::Failure;
namespace failure_numbers = automation::failure_numbers;

namespace {

// The number inside the blanks, in the form std::from_chars reads: without a plus sign and
// with "." as the decimal separator. Nothing when the text is not a number in that grammar.
std::optional<std::string> NumberPart(std::string_view text, char decimal_separator) {
    const std::string separator =
        decimal_separator == '.' ? "\\." : std::string(1, decimal_separator);
    const std::regex number("[ \\t]*([+-]?(?:[0-9]+(?:" + separator + "[0-9]*)?|" + separator +
                            "[0-9]+)(?:[eE][+-]?[0-9]+)?)[ \\t]*");
    std::match_results<std::string_view::const_iterator> match;
    if (!std::regex_match(text.begin(), text.end(), match, number)) return std::nullopt;
    std::string part = match[1].str();
    if (part.front() == '+') part.erase(0, 1);
    for (char& c : part) {
        if (c == decimal_separator) c = '.';
    }
    return part;
}

}  // namespace

automation::Outcome<double> ReadRegionalNumber(std::string_view text, char decimal_separator,
                                               const automation::Wording& wording) {
    const auto part = NumberPart(text, decimal_separator);
    if (!part) return Failure{failure_numbers::kTypeMismatch, wording.NotANumber};
    double number = 0;
    const auto [end, error] = std::from_chars(part->data(), part->data() + part->size(), number);
    if (error == std::errc::result_out_of_range || !std::isfinite(number)) {
        return Failure{failure_numbers::kOverflow, wording.OutOfRange};
    }
    if (error != std::errc() || end != part->data() + part->size()) {
        return Failure{failure_numbers::kTypeMismatch, wording.NotANumber};
    }
    return number;
}

}  // namespace tolvane::platform
