// Reading raw answers: the type codes by number or by name, and each content checked against
// the type it is for, so that hostsim never meets a value it cannot place.
#include "sim/raw_answer.h"

#include <limits>
#include <utility>

#include "sim/field_reader.h"
#include "sim/host_model.h"

namespace tolvane::sim {

namespace {

using nlohmann::json;

// The standard type codes by name, as "VT_" names them without it.
constexpr std::pair<const char*, std::uint16_t> kTypeNames[] = {
    {"EMPTY", 0},      {"NULL", 1},  {"I2", 2},       {"I4", 3},       {"R4", 4},
    {"R8", 5},         {"CY", 6},    {"DATE", 7},     {"BSTR", 8},     {"DISPATCH", 9},
    {"ERROR", 10},     {"BOOL", 11}, {"VARIANT", 12}, {"UNKNOWN", 13}, {"DECIMAL", 14},
    {"I1", 16},        {"UI1", 17},  {"UI2", 18},     {"UI4", 19},     {"I8", 20},
    {"UI8", 21},       {"INT", 22},  {"UINT", 23},    {"RECORD", 36},  {"ARRAY", 0x2000},
    {"BYREF", 0x4000},
};

// The base types whose content is a number: the integers, reals, CY, DATE, ERROR, BOOL and
// DECIMAL.
constexpr std::uint16_t kNumericTypes[] = {2,  3,  4,  5,  6,  7,  10, 11, 14,
                                           16, 17, 18, 19, 20, 21, 22, 23};

// Enough for a text of a million characters many times over, and for arrays far larger than
// any the host hands out, within a run's memory.
constexpr std::size_t kLongestText = 10'000'000;
// 16,777,216. It caps each dimension's count as well as the product of all counts, which keeps the
// multiplication in Array from overflowing.
constexpr std::uint64_t kMostElements = 1ull << 24;

// A whole number from `least` to `most`, compared as doubles so that none wraps around.
bool IsWholeIn(const json& value, double least, double most) {
    // The library counts unsigned numbers as integers too, but not 3.0, which is refused. The type
    // test comes first because reading a text as a double would throw.
    return value.is_number_integer() && value.get<double>() >= least && value.get<double>() <= most;
}

// Expects the type code without its flags: 0x4003 matches nothing, while its base type 3 does.
bool IsNumeric(std::uint16_t base) {
    for (const std::uint16_t numeric : kNumericTypes) {
        if (numeric == base) return true;
    }
    return false;
}

// The element types an array can be made of without a record's description: numbers, texts,
// objects and VARIANTs.
bool CanBeElement(std::uint16_t base) {
    // Objects and VARIANTs pass here, yet Array refuses contents for them, so such arrays can only
    // be given by their bounds.
    constexpr std::uint16_t kDispatch = 9;
    constexpr std::uint16_t kUnknown = 13;
    return IsNumeric(base) || base == raw_types::kText || base == raw_types::kVariant ||
           base == kDispatch || base == kUnknown;
}

// Walks the JSON from the answer down to single numbers and texts. Each method extends `where`
// before it passes it on, so that a message names the exact spot, such as write 2 and its "value".
// The code after a call of Fail relies on it not returning: optionals are dereferenced there
// without another test.
class RawReader {
public:
    explicit RawReader(const FieldReader& reader) : reader_(reader) {}

    RawAnswer Answer(const json& raw, const std::string& where) const {
        if (!raw.is_object()) reader_.Fail(where + " must be an object");
        reader_.CheckFields(raw, {"result", "writes", "exception"}, where);
        RawAnswer answer;
        // Indexing a const JSON object by a missing key is undefined, hence the test before it,
        // here and in the methods below. Without "result" the type code stays 0.
        if (raw.contains("result")) answer.result = Value(raw["result"], where + ": \"result\"");
        if (const auto writes = raw.find("writes"); writes != raw.end()) {
            if (!writes->is_array()) reader_.Fail(where + ": \"writes\" must be an array");
            for (std::size_t i = 0; i < writes->size(); ++i) {
                answer.writes.push_back(
                    Write((*writes)[i], where + ": write " + std::to_string(i + 1)));
            }
        }
        // A result and an exception may both be given, and both are kept. An empty object is still
        // an exception, with every field at its default.
        if (const auto exception = raw.find("exception"); exception != raw.end()) {
            answer.exception = Exception(*exception, where + ": \"exception\"");
        }
        return answer;
    }

private:
    RawWrite Write(const json& write, const std::string& where) const {
        if (!write.is_object()) reader_.Fail(where + " must be an object");
        reader_.CheckFields(write, {"position", "value"}, where);
        const auto position = reader_.Count(write, "position", where);
        // Leaves 1 to 4,294,967,295, so the cast below loses nothing.
        if (!position || *position == 0 || *position > std::numeric_limits<std::uint32_t>::max()) {
            reader_.Fail(where + " needs a \"position\" from 1");
        }
        if (!write.contains("value")) reader_.Fail(where + " needs a \"value\"");
        return {static_cast<std::uint32_t>(*position),
                Value(write["value"], where + ": \"value\"")};
    }

    RawException Exception(const json& exception, const std::string& where) const {
        if (!exception.is_object()) reader_.Fail(where + " must be an object");
        reader_.CheckFields(exception,
                            {"scode", "wcode", "source", "description", "deferred_fill_in"}, where);
        RawException raised;
        if (const auto scode = reader_.Field<std::int64_t>(exception, "scode", where)) {
            // Accepts a code written as signed or as unsigned. It is read as 64 bits so that both
            // forms fit before the range is tested.
            if (*scode < std::numeric_limits<std::int32_t>::min() ||
                *scode > std::numeric_limits<std::uint32_t>::max()) {
                reader_.Fail(where + ": \"scode\" must be a 32-bit number");
            }
            // Brings both spellings to the same 32 bits: 2147614729 and -2147352567 each become
            // 0x80020009, stored as the negative number.
            raised.scode = static_cast<std::int32_t>(static_cast<std::uint32_t>(*scode));
        }
        if (const auto wcode = reader_.Count(exception, "wcode", where)) {
            if (*wcode > std::numeric_limits<std::uint16_t>::max()) {
                reader_.Fail(where + ": \"wcode\" must be a 16-bit number");
            }
            raised.wcode = static_cast<std::uint16_t>(*wcode);
        }
        // An absent text leaves the optional empty, which stays distinct from a text of no
        // characters.
        if (exception.contains("source")) {
            raised.source = Text(exception["source"], where + ": \"source\"");
        }
        if (exception.contains("description")) {
            raised.description = Text(exception["description"], where + ": \"description\"");
        }
        raised.deferred_fill_in =
            reader_.Field<bool>(exception, "deferred_fill_in", where).value_or(false);
        return raised;
    }

    // Calls itself for a VARIANT by reference, one level of JSON for each level of pointing. Flags
    // and base type are judged apart: the array flag selects the fields allowed, the base type the
    // kind of content.
    RawValue Value(const json& value, const std::string& where) const {
        if (!value.is_object()) reader_.Fail(where + " must be an object");
        reader_.CheckFields(value, {"vt", "value", "bounds", "elements"}, where);
        if (!value.contains("vt")) reader_.Fail(where + " needs a type code \"vt\"");
        RawValue raw;
        raw.type = Type(value["vt"], where);
        // For type 0x6003 the base is 3, with the array and by-reference flags both set. raw.type
        // keeps the whole code.
        const std::uint16_t base = raw.type & raw_types::kBaseMask;
        // Tested before any content, as an array's base type describes its elements and not a
        // value of its own. A by-reference array takes this way too.
        if ((raw.type & raw_types::kArray) != 0) {
            if (value.contains("value")) {
                reader_.Fail(where + ": an array takes \"bounds\" and \"elements\", no \"value\"");
            }
            Array(raw, value, where);
            return raw;
        }
        if (value.contains("bounds") || value.contains("elements")) {
            reader_.Fail(where + ": only an array has \"bounds\" and \"elements\"");
        }
        const json& content = FieldReader::Member(value, "value", FieldReader::Null());
        const bool by_reference = (raw.type & raw_types::kByReference) != 0;
        // A missing "value" and a null one are alike: number, text and pointee all stay unset.
        if (content.is_null()) {
            // The one type that cannot go without content, as there would be no VARIANT to point
            // at.
            if (base == raw_types::kVariant && by_reference) {
                reader_.Fail(where + ": a VARIANT by reference needs the \"value\" it holds");
            }
            return raw;
        }
        // The by-reference flag makes no difference here: "BYREF|I4" takes its number just as "I4"
        // does.
        if (IsNumeric(base)) {
            raw.number = Number(content, where + ": \"value\"");
        } else if (base == raw_types::kText) {
            raw.text = Text(content, where + ": \"value\"");
        } else if (base == raw_types::kVariant && by_reference) {
            // The inner value is a complete one with its own "vt", so it may be an array or
            // another VARIANT by reference.
            raw.pointee = std::make_shared<RawValue>(Value(content, where + ": \"value\""));
        } else {
            // Also reached by a VARIANT that is not by reference, since only the pointed-at form
            // can hold a value.
            reader_.Fail(where + ": type code " + std::to_string(raw.type) + " takes no \"value\"");
        }
        return raw;
    }

    void Array(RawValue& raw, const json& value, const std::string& where) const {
        // A type of "ARRAY" alone has base 0 and is refused here, before its bounds are looked at.
        if (!CanBeElement(raw.type & raw_types::kBaseMask)) {
            reader_.Fail(where + ": no array is made of type code " +
                         std::to_string(raw.type & raw_types::kBaseMask));
        }
        const json& bounds = FieldReader::Member(value, "bounds", FieldReader::Null());
        if (!bounds.is_array() || bounds.empty()) {
            reader_.Fail(where + ": an array needs \"bounds\", one [lower, count] a dimension");
        }
        std::uint64_t elements = 1;
        for (const json& bound : bounds) {
            // The size is tested before the two entries are read. The ranges make the conversions
            // below exact.
            if (!bound.is_array() || bound.size() != 2 ||
                !IsWholeIn(bound[0], std::numeric_limits<std::int32_t>::min(),
                           std::numeric_limits<std::int32_t>::max()) ||
                !IsWholeIn(bound[1], 0, static_cast<double>(kMostElements))) {
                reader_.Fail(where +
                             ": each bound is [lower, count], a 32-bit lower bound and a "
                             "count up to " +
                             std::to_string(kMostElements));
            }
            raw.bounds.push_back({bound[0].get<std::int32_t>(), bound[1].get<std::uint32_t>()});
            // Neither factor exceeds 2^24, so the product stays within 2^48 and cannot wrap; this
            // holds because the limit is tested after every dimension. Two dimensions of 4096
            // reach exactly 16,777,216 and pass, and a third of 2 fails. A count of 0 keeps the
            // product at 0.
            elements *= raw.bounds.back().count;
            if (elements > kMostElements) {
                reader_.Fail(where + ": an array holds at most " + std::to_string(kMostElements) +
                             " elements");
            }
        }
        const json& given = FieldReader::Member(value, "elements", FieldReader::EmptyArray());
        if (!given.is_array()) reader_.Fail(where + ": \"elements\" must be an array");
        const std::uint16_t base = raw.type & raw_types::kBaseMask;
        // The number of elements given is not compared with the product of the counts, because a
        // short list stands for a repeated pattern.
        for (std::size_t i = 0; i < given.size(); ++i) {
            const std::string element = where + ": element " + std::to_string(i + 1);
            if (IsNumeric(base)) {
                raw.elements.emplace_back(Number(given[i], element));
            } else if (base == raw_types::kText) {
                raw.elements.emplace_back(Text(given[i], element));
            } else {
                // Arrays of objects or VARIANTs get here with their first element; with none given
                // the loop does not run and they are accepted.
                reader_.Fail(element + ": only arrays of numbers and of texts take elements");
            }
        }
    }

    // A number 0 to 65535, or names joined by "|": "BYREF|ARRAY|I4".
    std::uint16_t Type(const json& type, const std::string& where) const {
        // Takes in fractions as well, so 3.5 is reported as a bad 16-bit code and not as a bad
        // name.
        if (type.is_number()) {
            if (!IsWholeIn(type, 0, std::numeric_limits<std::uint16_t>::max())) {
                reader_.Fail(where + ": \"vt\" must be a 16-bit type code");
            }
            return type.get<std::uint16_t>();
        }
        if (!type.is_string())
            reader_.Fail(where + ": \"vt\" must be a type code or names joined by |");
        const std::string names = type.get<std::string>();
        std::uint16_t code = 0;
        std::string::size_type start = 0;
        while (true) {
            const auto end = names.find('|', start);
            // For the last name `end` is npos, and substr cuts the oversized length at the end of
            // the text.
            const std::string name = names.substr(start, end - start);
            bool known = false;
            for (const auto& [type_name, type_code] : kTypeNames) {
                if (name == type_name) {
                    // "BYREF|ARRAY|I4" gathers 0x4000, 0x2000 and 3 into 0x6003, in whatever order
                    // the names come.
                    code |= type_code;
                    known = true;
                }
            }
            // Names are matched exactly, without trimming spaces. A doubled or trailing bar, as in
            // "I4|", leaves a piece that matches no row and fails too.
            if (!known) reader_.Fail(where + ": \"vt\" names an unknown type " + Quoted(name));
            if (end == std::string::npos) return code;
            start = end + 1;
        }
    }

    // A whole number is signed where it fits, unsigned only beyond.
    RawNumber Number(const json& number, const std::string& where) const {
        // Must come before the integer test, which is true of unsigned numbers as well and would
        // turn 9223372036854775808 negative. One less, 9223372036854775807, still fits and is
        // stored as signed.
        if (number.is_number_unsigned() &&
            number.get<std::uint64_t>() > std::numeric_limits<std::int64_t>::max()) {
            return number.get<std::uint64_t>();
        }
        if (number.is_number_integer()) return number.get<std::int64_t>();
        if (number.is_number_float()) return number.get<double>();
        // JSON true and false end here, so the content of a BOOL has to be written as a number.
        reader_.Fail(where + " must be a number");
    }

    // A string; the UTF-16 code units, as an array of numbers; or {"repeat": TEXT, "times": N}.
    RawText Text(const json& text, const std::string& where) const {
        if (text.is_string()) return text.get<std::string>();
        if (text.is_array()) {
            std::u16string units;
            for (const json& unit : text) {
                // Surrogates are not checked for pairs, so a lone 55296 (0xD800) passes.
                if (!IsWholeIn(unit, 0, 0xFFFF)) {
                    reader_.Fail(where + ": each code unit must be a number from 0 to 65535");
                }
                units.push_back(static_cast<char16_t>(unit.get<std::uint32_t>()));
            }
            return units;
        }
        if (!text.is_object())
            reader_.Fail(where + " must be a text, code units or a repeated text");
        reader_.CheckFields(text, {"repeat", "times"}, where);
        const auto part = reader_.Field<std::string>(text, "repeat", where);
        const auto times = reader_.Count(text, "times", where);
        if (!part || !times)
            reader_.Fail(where + ": a repeated text needs \"repeat\" and \"times\"");
        // Dividing the limit avoids a product that could overflow, and the test for an empty part
        // avoids dividing by zero. The size counts UTF-8 bytes, not characters: a part of 3 bytes
        // may be repeated 3,333,333 times, not 3,333,334.
        if (!part->empty() && static_cast<std::uint64_t>(*times) > kLongestText / part->size()) {
            reader_.Fail(where + ": a repeated text holds at most " + std::to_string(kLongestText) +
                         " bytes");
        }
        std::string repeated;
        // One allocation up front, so that the text is not moved again and again as it grows.
        repeated.reserve(part->size() * static_cast<std::size_t>(*times));
        for (std::int64_t i = 0; i < *times; ++i) repeated += *part;
        return repeated;
    }

    // Not owned; the reader must outlive this object, which ReadRawAnswer ensures by using it for
    // a single call.
    const FieldReader& reader_;
};

}  // namespace

// The answer returned owns copies of all it needs, so `raw` may go away afterwards.
RawAnswer ReadRawAnswer(const FieldReader& reader, const json& raw, const std::string& where) {
    return RawReader(reader).Answer(raw, where);
}

}  // namespace tolvane::sim
