#include "tests/number_entries/number_entries.h"

#include <cstring>
#include <utility>

#include "host/automation/failure_numbers.h"

namespace tolvane::entries {
namespace {

namespace failure_numbers = automation::failure_numbers;

const std::string kNoBreakSpace = "\xC2\xA0";
const std::string kNarrowNoBreakSpace = "\xE2\x80\xAF";
const std::string kEuro = "\xE2\x82\xAC";
const std::string kRightSingleQuotationMark = "\xE2\x80\x99";
constexpr std::size_t kMillion = 1000000;

NumberEntry Reads(std::string text, double value) { return {std::move(text), value, 0}; }
NumberEntry NotANumber(std::string text) {
    return {std::move(text), std::nullopt, failure_numbers::kTypeMismatch};
}
NumberEntry OutOfRange(std::string text) {
    return {std::move(text), std::nullopt, failure_numbers::kOverflow};
}

// An entry that no one can type into an entry field (NUL, bytes that are no UTF-8): read on
// Linux, where the console passes any bytes on, and left out of the Windows prompt.
NumberEntry LinuxOnly(NumberEntry entry) {
    entry.linux_only = true;
    return entry;
}

const std::string kNul(1, '\0');

// The head followed by the piece a number of times.
std::string Repeated(std::string head, const std::string& piece, std::size_t times) {
    std::string text = std::move(head);
    for (std::size_t i = 0; i < times; ++i) text += piece;
    return text;
}

LocaleEntries EnglishUnitedStates() {
    return {"en-US",
            {".", ","},
            {
                // Grouped by ",": a first group of 1 to 3 digits, not starting with 0, then
                // groups of exactly 3.
                Reads("1,000", 1000),
                Reads("1,000.5", 1000.5),
                Reads("12,345,678", 12345678),
                Reads("-1,000.25", -1000.25),
                Reads("1,234.5e-2", 12.345),
                Reads(Repeated("1", ",000", 100), 1e300),
                NotANumber("7,85"),
                NotANumber("0,284"),
                NotANumber("1,00"),
                NotANumber(",100"),
                NotANumber("1000,000"),
                NotANumber("1,2,3"),
                NotANumber("1,0000"),
                NotANumber("1,,000"),
                NotANumber("1,"),
                NotANumber("1.000,5"),
                NotANumber("1 000"),
                NotANumber("1" + kNoBreakSpace + "000"),
                // An apostrophe stands only for the grouping symbol U+2019.
                NotANumber("1'000"),
                NotANumber("1" + kRightSingleQuotationMark + "000"),
                // Plain digits, the decimal point, blanks, signs and exponents.
                Reads("1000", 1000),
                Reads("00012", 12),
                Reads("0", 0),
                Reads("-0", -0.0),
                Reads(" 0.284 ", 0.284),
                Reads("\t2.5\t", 2.5),
                Reads("+2", 2),
                Reads("-5", -5),
                Reads(".5", 0.5),
                Reads("1.", 1),
                Reads("1e3", 1000),
                Reads("7.5E+0", 7.5),
                Reads("2.5e-3", 0.0025),
                Reads("1.e2", 100),
                Reads("1.7976931348623157e308", 1.7976931348623157e308),
                Reads("4.9e-324", 4.9e-324),
                NotANumber(""),
                NotANumber("   "),
                NotANumber("steel"),
                NotANumber("1.5x"),
                NotANumber("."),
                NotANumber("-"),
                NotANumber("+-1"),
                NotANumber("- 5"),
                NotANumber("1.2.3"),
                NotANumber("1e"),
                NotANumber("1e+"),
                NotANumber("e5"),
                NotANumber(".e5"),
                NotANumber("1e1.5"),
                NotANumber("1 e3"),
                // What other readers take: currency, parentheses, trailing signs, hexadecimal
                // and octal, infinity and NaN.
                NotANumber("$1.5"),
                NotANumber("1.5$"),
                NotANumber("7850 " + kEuro),
                NotANumber("(5)"),
                NotANumber("5-"),
                NotANumber("&H10"),
                NotANumber("&O17"),
                NotANumber("0x10"),
                NotANumber("0x1p3"),
                NotANumber("inf"),
                NotANumber("-Infinity"),
                NotANumber("nan"),
                NotANumber("NaN(1)"),
                // Beyond a double, either way.
                OutOfRange("1e400"),
                OutOfRange("-1e400"),
                OutOfRange("1.8e308"),
                OutOfRange(std::string(400, '9')),
                OutOfRange(Repeated("1", ",000", 103)),
                OutOfRange("1e-400"),
                OutOfRange("2e-324"),
                // A million characters.
                OutOfRange(std::string(kMillion, '9')),
                OutOfRange("0." + std::string(kMillion - 3, '0') + "1"),
                Reads("0.1" + std::string(kMillion - 3, '0'), 0.1),
                Reads(std::string(kMillion - 1, ' ') + "7", 7),
                NotANumber(std::string(kMillion - 1, '1') + "x"),
                // Signs alone, doubled or in the exponent; separators in a row; groups cut
                // short or trailing.
                NotANumber("+"),
                NotANumber("--5"),
                NotANumber("++5"),
                NotANumber("-+5"),
                NotANumber("1e+-5"),
                NotANumber("1..5"),
                NotANumber("..5"),
                NotANumber("1.5."),
                NotANumber("1.2e3.4"),
                NotANumber("1,000,00"),
                NotANumber("1,000,"),
                NotANumber(",1,000"),
                NotANumber("12,34"),
                NotANumber("0,000"),
                // Exponents beyond any double, either way; a zero stays zero.
                OutOfRange("1e99999999999999999999"),
                OutOfRange("1e-99999999999999999999"),
                Reads("0e99999999999999999999", 0),
                Reads("-0e400", -0.0),
                // Infinity and NaN as other runtimes write them, hexadecimal and binary.
                NotANumber("INF"),
                NotANumber("Infinity"),
                NotANumber("+inf"),
                NotANumber("1.#INF"),
                NotANumber("1.#QNAN"),
                NotANumber("-nan(ind)"),
                NotANumber("snan"),
                NotANumber("\xE2\x88\x9E"),  // U+221E INFINITY
                NotANumber("0X1A"),
                NotANumber("#FF"),
                NotANumber("0b101"),
                // Control characters and NUL.
                LinuxOnly(NotANumber(kNul)),
                LinuxOnly(NotANumber("7" + kNul + "5")),
                NotANumber("7\x01"),
                NotANumber("\x1B[31m7"),
                NotANumber("7\x7F"),
                NotANumber("\x08"
                           "7"),
                NotANumber("\v7"),
                NotANumber("7\f"),
                LinuxOnly(NotANumber("\r7")),
                LinuxOnly(NotANumber("7\n")),
                // Bytes that are no UTF-8: a lone byte, a cut sequence, an overlong "7", a
                // surrogate, a stray continuation byte.
                LinuxOnly(NotANumber("\xFF")),
                LinuxOnly(NotANumber("7\xC3")),
                LinuxOnly(NotANumber("\xC0\xB7")),
                LinuxOnly(NotANumber("\xED\xA0\x80")),
                LinuxOnly(NotANumber("7\x80")),
                // Outside the Basic Multilingual Plane: a mathematical digit, an emoji.
                NotANumber("\xF0\x9D\x9F\x95"),  // U+1D7D5 MATHEMATICAL BOLD DIGIT SEVEN
                NotANumber("7\xF0\x9F\x98\x80"),
                // Right to left: Arabic-Indic digits, a right-to-left mark, an override that
                // shows "0587" as "7850", Hebrew letters.
                NotANumber("\xD9\xA7\xD9\xA8\xD9\xA5\xD9\xA0"),  // ٧٨٥٠
                NotANumber("\xE2\x80\x8F"
                           "7850"),
                NotANumber("\xE2\x80\xAE"
                           "0587"),
                NotANumber("\xD7\xA9\xD7\x91\xD7\xA2"),
                // Full-width digits, point and minus; a minus sign, a zero-width space and a
                // combining accent.
                NotANumber("\xEF\xBC\x97\xEF\xBC\x98\xEF\xBC\x95\xEF\xBC\x90"),  // ７８５０
                NotANumber("\xEF\xBC\x90\xEF\xBC\x8E\xEF\xBC\x92"),              // ０．２
                NotANumber("\xEF\xBC\x8D"
                           "1"),
                NotANumber("\xE2\x88\x92"
                           "5"),
                NotANumber("7\xE2\x80\x8B"
                           "850"),
                NotANumber("7\xCC\x81"),
            }};
}

LocaleEntries GermanGermany() {
    return {"de-DE",
            {",", "."},
            {
                // Grouped by ".", the decimal separator ",".
                Reads("7.850", 7850),
                Reads("1.000,5", 1000.5),
                Reads("12.345.678", 12345678),
                Reads("-1.000,25", -1000.25),
                Reads(Repeated("1", ".000", 100), 1e300),
                NotANumber("7.85"),
                NotANumber("0.500"),
                NotANumber("1.2.3"),
                NotANumber("7,850.5"),
                NotANumber("2.5"),
                NotANumber(".100"),
                NotANumber("1000.000"),
                NotANumber("1.0000"),
                NotANumber("1 000"),
                NotANumber("1" + kNoBreakSpace + "000"),
                // Plain digits, the decimal comma, blanks, signs and exponents.
                Reads("2,5", 2.5),
                Reads("7850", 7850),
                Reads(" -1,5e3 ", -1500),
                Reads("\t0,284\t", 0.284),
                Reads("+2,5E-3", 0.0025),
                Reads(",5", 0.5),
                Reads("1,", 1),
                NotANumber(""),
                NotANumber("Stahl"),
                NotANumber(","),
                NotANumber("1,2,3"),
                NotANumber("1,5e"),
                // What other readers take.
                NotANumber("7850 " + kEuro),
                NotANumber(kEuro + "7850"),
                NotANumber("$1,5"),
                NotANumber("(5)"),
                NotANumber("5-"),
                NotANumber("&H10"),
                NotANumber("0x10"),
                NotANumber("inf"),
                NotANumber("NaN"),
                // Beyond a double, either way.
                OutOfRange("1e400"),
                OutOfRange("1,8e308"),
                OutOfRange("1e-400"),
                OutOfRange(std::string(400, '9')),
                // A million characters.
                OutOfRange(std::string(kMillion, '9')),
                OutOfRange("0," + std::string(kMillion - 3, '0') + "1"),
                NotANumber(std::string(kMillion - 1, '1') + "x"),
                // Blanks only, signs alone or doubled, separators in a row or trailing, groups
                // cut short.
                NotANumber("   "),
                NotANumber("\t"),
                NotANumber("-"),
                NotANumber("+"),
                NotANumber("+-1"),
                NotANumber("--5"),
                NotANumber("1,,5"),
                NotANumber(",5,"),
                NotANumber("1,5,"),
                NotANumber("1.000.00"),
                NotANumber("1..000"),
                NotANumber("1.000."),
                NotANumber("0.100"),
                // Exponents beyond any double; a zero stays zero.
                OutOfRange("1e99999999999999999999"),
                OutOfRange("1E-400"),
                Reads("0,0e-99999", 0),
                // Infinity and NaN in other spellings, hexadecimal.
                NotANumber("Infinity"),
                NotANumber("-Unendlich"),
                NotANumber("nan"),
                NotANumber("1,#INF"),
                NotANumber("\xE2\x88\x9E"),  // U+221E INFINITY
                NotANumber("0x1p3"),
                NotANumber("0X1A"),
                // Control characters and NUL.
                LinuxOnly(NotANumber(kNul)),
                LinuxOnly(NotANumber("7,5" + kNul)),
                NotANumber("7\x08"),
                NotANumber("\x1B"
                           "7"),
                NotANumber("7,5\x7F"),
                // Bytes that are no UTF-8.
                LinuxOnly(NotANumber("\xFF\xFE")),
                LinuxOnly(NotANumber("7,\xC3")),
                // Outside the Basic Multilingual Plane.
                NotANumber("\xF0\x9F\x94\xA2"),  // U+1F522 INPUT SYMBOL FOR NUMBERS
                NotANumber(
                    "\xF0\x9D\x9F\x95,\xF0\x9D\x9F\x93"),  // 𝟕,𝟓
                                                           // Right to left: Arabic-Indic digits
                                                           // with the Arabic decimal separator, a
                                                           // left-to-right mark, Hebrew letters.
                NotANumber("\xD9\xA7\xD9\xAB\xD9\xA5"),    // ٧٫٥
                NotANumber("\xE2\x80\x8E"
                           "7850"),
                NotANumber("\xD7\xA9\xD7\x91\xD7\xA2"),
                // Full-width digits and comma, a minus sign.
                NotANumber("\xEF\xBC\x97\xEF\xBC\x8C\xEF\xBC\x95"),  // ７，５
                NotANumber("\xE2\x88\x92"
                           "1,5"),
            }};
}

// Grouped by U+202F, as ICU-based runtimes give fr-FR (Windows gives U+00A0), for which an
// ordinary space may stand; blanks still end the number.
LocaleEntries FrenchIcu() {
    return {"fr-FR-ICU",
            {",", kNarrowNoBreakSpace},
            {
                Reads("1" + kNarrowNoBreakSpace + "000", 1000),
                Reads("1 000", 1000),
                Reads(" 12 345 678,5 ", 12345678.5),
                Reads("1 000 ", 1000),
                Reads("\t1" + kNarrowNoBreakSpace + "000\t", 1000),
                Reads("-1 000,25e1", -10002.5),
                Reads("1000", 1000),
                NotANumber("1  000"),
                NotANumber("1 00"),
                NotANumber("1 0000"),
                NotANumber("0 100"),
                NotANumber("1\t000"),
                NotANumber("1 000 e3"),
                NotANumber("1" + kNoBreakSpace + "000"),
                NotANumber("1.000"),
            }};
}

// Grouped by U+00A0, for which an ordinary space may stand.
LocaleEntries SwedishSweden() {
    return {"sv-SE",
            {",", kNoBreakSpace},
            {
                Reads("1" + kNoBreakSpace + "000", 1000),
                Reads("1 000,5", 1000.5),
                NotANumber("1" + kNarrowNoBreakSpace + "000"),
                NotANumber("1 00"),
            }};
}

// Grouped by U+2019, for which the apostrophe of Swiss keyboards may stand.
LocaleEntries SwissGerman() {
    const std::string& group = kRightSingleQuotationMark;
    return {
        "de-CH",
        {".", group},
        {
            Reads("7" + group + "850", 7850), Reads("7'850", 7850), Reads("1'234'567.5", 1234567.5),
            Reads("1" + group + "234'567", 1234567), Reads(" 0.284 ", 0.284), NotANumber("7'85"),
            NotANumber("'850"), NotANumber("7''850"), NotANumber("7'850'"), NotANumber("7 850"),
            NotANumber("7,850"), NotANumber("7" + kNoBreakSpace + "850"),
            NotANumber("7\xE2\x80\x98"
                       "850"),  // U+2018 LEFT SINGLE QUOTATION MARK
            NotANumber("7\xC2\xB4"
                       "850"),  // U+00B4 ACUTE ACCENT
        }};
}

std::uint64_t Bits(double value) {
    std::uint64_t bits = 0;
    static_assert(sizeof bits == sizeof value);
    std::memcpy(&bits, &value, sizeof bits);
    return bits;
}

}  // namespace

const std::vector<LocaleEntries>& AllLocaleEntries() {
    static const std::vector<LocaleEntries> tables = {EnglishUnitedStates(), GermanGermany(),
                                                      FrenchIcu(), SwedishSweden(), SwissGerman()};
    return tables;
}

const LocaleEntries* EntriesFor(const std::string& locale) {
    for (const LocaleEntries& table : AllLocaleEntries()) {
        if (table.locale == locale) return &table;
    }
    return nullptr;
}

bool TypedIntoThePrompt(const NumberEntry& entry) {
    // What a user can enter into an entry field.
    constexpr std::size_t kEntryFieldLimit = 30000;
    return !entry.linux_only && entry.text.size() <= kEntryFieldLimit;
}

std::string Shown(const std::string& text) {
    constexpr std::size_t kShownLength = 40;
    if (text.size() <= kShownLength) return '"' + text + '"';
    return '"' + text.substr(0, kShownLength) + "\"... (" + std::to_string(text.size()) +
           " characters)";
}

::testing::AssertionResult ReadAsExpected(const automation::Outcome<double>& read,
                                          const NumberEntry& entry,
                                          const automation::Wording& wording) {
    if (entry.value) {
        if (!read) return ::testing::AssertionFailure() << "failed: " << read.failure().description;
        if (Bits(read.value()) != Bits(*entry.value)) {
            return ::testing::AssertionFailure()
                   << "read " << ::testing::PrintToString(read.value()) << ", not "
                   << ::testing::PrintToString(*entry.value);
        }
        return ::testing::AssertionSuccess();
    }
    if (read) return ::testing::AssertionFailure() << "read " << read.value() << ", not a failure";
    const std::string& description =
        entry.failure == failure_numbers::kOverflow ? wording.OutOfRange : wording.NotANumber;
    if (read.failure().number != entry.failure || read.failure().description != description) {
        return ::testing::AssertionFailure()
               << "failed with " << read.failure().number << " \"" << read.failure().description
               << "\", not " << entry.failure << " \"" << description << '"';
    }
    return ::testing::AssertionSuccess();
}

}  // namespace tolvane::entries
