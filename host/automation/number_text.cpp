// One pass from the front with a lookahead of one separator and one digit, so that the time
// grows with the length of the text and nothing recurses. The grammar is checked here, and
// std::from_chars only rounds: what it accepts beyond the grammar (infinity and NaN
// spellings, hexadecimal) never reaches it, and every platform gets the same bits.
#include "host/automation/number_text.h"

#include <charconv>
#include <optional>
#include <utility>

#include "host/automation/failure_numbers.h"

namespace tolvane::automation {
namespace {

constexpr std::string_view kNoBreakSpace = "\xC2\xA0";
constexpr std::string_view kNarrowNoBreakSpace = "\xE2\x80\xAF";
constexpr std::string_view kRightSingleQuotationMark = "\xE2\x80\x99";

// What people type where their format groups by a character their keyboard lacks: an ordinary
// space for a no-break one, the apostrophe of Swiss keyboards for the right single quotation
// mark of de-CH.
std::string_view TypedGroupSeparator(std::string_view group) {
    if (group == kNoBreakSpace || group == kNarrowNoBreakSpace) return " ";
    if (group == kRightSingleQuotationMark) return "'";
    return {};
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool IsBlank(char c) { return c == ' ' || c == '\t'; }

// Reads a text in the grammar of ReadNumber and writes it in the form std::from_chars takes:
// no "+", no group separators, "." as the decimal separator.
class NumberScanner {
public:
    NumberScanner(std::string_view text, const NumberFormat& format)
        : text_(text),
          decimal_(format.decimal_separator),
          // A group separator that is also the decimal separator would make "1.000" mean two
          // things; the decimal separator wins.
          group_(format.group_separator == format.decimal_separator
                     ? std::string_view()
                     : std::string_view(format.group_separator)),
          typed_group_(TypedGroupSeparator(group_)) {
        number_.reserve(text.size());
    }

    // The number in std::from_chars form; nothing when the text is outside the grammar.
    std::optional<std::string> Scan() {
        SkipBlanks();
        CopySign();
        const auto integral_digits = CopyIntegral();
        if (!integral_digits) return std::nullopt;
        std::size_t fraction_digits = 0;
        if (Accept(decimal_)) {
            number_ += '.';
            fraction_digits = CopyDigits();
        }
        if (*integral_digits == 0 && fraction_digits == 0) return std::nullopt;
        if (Accept("e") || Accept("E")) {
            number_ += 'e';
            CopySign();
            if (CopyDigits() == 0) return std::nullopt;
        }
        SkipBlanks();
        if (position_ != text_.size()) return std::nullopt;
        return std::move(number_);
    }

private:
    bool Matches(std::size_t at, std::string_view separator) const {
        return !separator.empty() && text_.compare(at, separator.size(), separator) == 0;
    }

    bool Accept(std::string_view separator) {
        if (!Matches(position_, separator)) return false;
        position_ += separator.size();
        return true;
    }

    void SkipBlanks() {
        while (position_ < text_.size() && IsBlank(text_[position_])) ++position_;
    }

    void CopySign() {
        if (!Accept("+") && Accept("-")) number_ += '-';
    }

    std::size_t CopyDigits() {
        const std::size_t first = position_;
        while (position_ < text_.size() && IsDigit(text_[position_])) ++position_;
        number_.append(text_, first, position_ - first);
        return position_ - first;
    }

    // The length of the group separator, or of what is typed for it, at the current position
    // when a digit follows it, else 0: a separator with no digit after it ends the integral
    // digits (a space is then a blank).
    std::size_t GroupBeforeDigit() const {
        std::size_t length = 0;
        if (Matches(position_, group_)) {
            length = group_.size();
        } else if (Matches(position_, typed_group_)) {
            length = typed_group_.size();
        }
        const std::size_t next = position_ + length;
        return length != 0 && next < text_.size() && IsDigit(text_[next]) ? length : 0;
    }

    // The count of integral digits, plain or grouped; nothing when the grouping is wrong.
    std::optional<std::size_t> CopyIntegral() {
        const std::size_t first = position_;
        std::size_t digits = CopyDigits();
        if (digits == 0 || GroupBeforeDigit() == 0) return digits;
        if (digits > 3 || text_[first] == '0') return std::nullopt;
        while (const std::size_t separator = GroupBeforeDigit()) {
            position_ += separator;
            if (CopyDigits() != 3) return std::nullopt;
            digits += 3;
        }
        return digits;
    }

    std::string_view text_;
    std::string_view decimal_;
    std::string_view group_;
    std::string_view typed_group_;
    std::size_t position_ = 0;
    std::string number_;
};

}  // namespace

Outcome<double> ReadNumber(std::string_view text, const NumberFormat& format,
                           const Wording& wording) {
    const auto number = NumberScanner(text, format).Scan();
    double value = 0;
    if (number) {
        const char* const end = number->data() + number->size();
        const auto [stop, error] = std::from_chars(number->data(), end, value);
        if (error == std::errc::result_out_of_range) {
            return Failure{failure_numbers::kOverflow, wording.OutOfRange};
        }
        if (error == std::errc() && stop == end) return value;
    }
    return Failure{failure_numbers::kTypeMismatch, wording.NotANumber};
}

}  // namespace tolvane::automation
