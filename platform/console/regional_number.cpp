// The grammar is checked first, so that what std::from_chars accepts beyond it (infinity and
// NaN spellings, hexadecimal with its format flag) never counts as a number.
#include "platform/console/regional_number.h"

#include <charconv>
#include <cmath>
#include <regex>
#include <string>

namespace tolvane::platform {

using automation::Failure;
namespace failure_numbers = automation::failure_numbers;

namespace {

std::string_view TrimBlanks(std::string_view text) {
    const auto first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos) return {};
    const auto last = text.find_last_not_of(" \t");
    return text.substr(first, last - first + 1);
}

// The number in the form std::from_chars reads: no plus sign, "." as the decimal separator.
std::string Normalised(std::string_view text, char decimal_separator) {
    if (text.front() == '+') text.remove_prefix(1);
    std::string normalised(text);
    for (char& c : normalised) {
        if (c == decimal_separator) c = '.';
    }
    return normalised;
}

bool IsWellFormed(std::string_view text, char decimal_separator) {
    const std::string separator =
        decimal_separator == '.' ? "\\." : std::string(1, decimal_separator);
    const std::regex number("[+-]?([0-9]+(" + separator + "[0-9]*)?|" + separator +
                            "[0-9]+)([eE][+-]?[0-9]+)?");
    return std::regex_match(text.begin(), text.end(), number);
}

}  // namespace

automation::Outcome<double> ReadRegionalNumber(std::string_view text, char decimal_separator,
                                               const automation::Wording& wording) {
    text = TrimBlanks(text);
    if (!IsWellFormed(text, decimal_separator)) {
        return Failure{failure_numbers::kTypeMismatch, wording.NotANumber};
    }
    const std::string normalised = Normalised(text, decimal_separator);
    double number = 0;
    const auto [end, error] =
        std::from_chars(normalised.data(), normalised.data() + normalised.size(), number);
    if (error == std::errc::result_out_of_range || !std::isfinite(number)) {
        return Failure{failure_numbers::kOverflow, wording.OutOfRange};
    }
    if (error != std::errc() || end != normalised.data() + normalised.size()) {
        return Failure{failure_numbers::kTypeMismatch, wording.NotANumber};
    }
    return number;
}

}  // namespace tolvane::platform
