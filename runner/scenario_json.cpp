// nlohmann's parser drives a builder of our own: its DOM parser keeps the last of two equal keys
// without a word, and its callback parser, which could refuse deep nesting, walks the enclosing
// object at the end of every member, which makes large objects quadratic to read.
#include "runner/scenario_json.h"

#include <algorithm>
#include <cstddef>
#include <iterator>
#include <optional>
#include <utility>
#include <vector>

#include "sim/host_model.h"
#include "sim/scenario_error.h"

namespace tolvane::runner {

using nlohmann::json;

namespace {

// A scenario nests a few levels, its documents and occurrences being flat lists by key; input
// nested far deeper would exhaust the stack in nlohmann's recursive copies and comparisons.
constexpr std::size_t kMaxNesting = 100;

// Walks the text for the parser and leaves behind how far it has read, so that a fault the
// builder finds is placed as the parser places its own.
class MarkingIterator {
public:
    using iterator_category = std::input_iterator_tag;
    using value_type = char;
    using difference_type = std::ptrdiff_t;
    using pointer = const char*;
    using reference = const char&;

    MarkingIterator(const char* at, const char** read_to) : at_(at), read_to_(read_to) {}

    reference operator*() const { return *at_; }
    MarkingIterator& operator++() {
        *read_to_ = ++at_;
        return *this;
    }
    bool operator==(const MarkingIterator& other) const { return at_ == other.at_; }
    bool operator!=(const MarkingIterator& other) const { return at_ != other.at_; }

private:
    const char* at_;
    const char** read_to_;
};

// "line L, column C" of the last character read, counted as nlohmann counts them: lines from
// 1, columns from 1 by bytes.
std::string LineAndColumn(const std::string& text, const char* read_to) {
    const char* const begin = text.data();
    const auto line = 1 + std::count(begin, read_to, '\n');
    const char* line_start = read_to;
    while (line_start != begin && line_start[-1] != '\n') --line_start;
    return "line " + std::to_string(line) + ", column " + std::to_string(read_to - line_start);
}

// nlohmann's messages start with a tag such as "[json.exception.parse_error.101] ".
std::string WithoutTag(const std::string& message) {
    const auto end = message.find("] ");
    return end == std::string::npos ? message : message.substr(end + 2);
}

// The length of the UTF-8 character that starts at `at`, or 0 where the bytes there are none:
// the lead byte gives the length and the range of the second byte, which leaves out overlong
// forms, surrogates and values beyond U+10FFFF; the later bytes are 80 to BF.
std::size_t CharacterLength(const std::string& text, std::size_t at) {
    struct Form {
        unsigned first_lead, last_lead, second_low, second_high;
        std::size_t length;
    };
    static constexpr Form kForms[] = {
        {0x00, 0x7F, 0x00, 0xFF, 1}, {0xC2, 0xDF, 0x80, 0xBF, 2}, {0xE0, 0xE0, 0xA0, 0xBF, 3},
        {0xE1, 0xEC, 0x80, 0xBF, 3}, {0xED, 0xED, 0x80, 0x9F, 3}, {0xEE, 0xEF, 0x80, 0xBF, 3},
        {0xF0, 0xF0, 0x90, 0xBF, 4}, {0xF1, 0xF3, 0x80, 0xBF, 4}, {0xF4, 0xF4, 0x80, 0x8F, 4},
    };
    const auto byte = [&](std::size_t i) {
        return i < text.size() ? static_cast<unsigned char>(text[i]) : 0u;
    };
    for (const Form& form : kForms) {
        if (byte(at) < form.first_lead || byte(at) > form.last_lead) continue;
        if (form.length == 1) return 1;
        if (byte(at + 1) < form.second_low || byte(at + 1) > form.second_high) return 0;
        for (std::size_t i = 2; i < form.length; ++i) {
            if ((byte(at + i) & 0xC0) != 0x80) return 0;
        }
        return form.length;
    }
    return 0;
}

// nlohmann's message for a text that is not UTF-8 ends in the bytes last read, the bad one
// as it came: each byte that is no character is shown as <0xFF>, as nlohmann shows a control
// character as <U+0001>, so that the message is UTF-8 throughout.
std::string WithBadBytesShown(const std::string& message) {
    std::string shown;
    for (std::size_t at = 0; at < message.size();) {
        const std::size_t length = CharacterLength(message, at);
        if (length == 0) {
            constexpr char kDigits[] = "0123456789ABCDEF";
            const auto bad = static_cast<unsigned char>(message[at++]);
            shown += std::string("<0x") + kDigits[bad >> 4] + kDigits[bad & 0xF] + '>';
        } else {
            shown.append(message, at, length);
            at += length;
        }
    }
    return shown;
}

// Builds the value as nlohmann's DOM parser does, each value moved into its place once.
class ValueBuilder final : public json::json_sax_t {
public:
    ValueBuilder(const std::string& text, const char* const& read_to)
        : text_(text), read_to_(read_to) {}

    bool null() override { return Add(nullptr); }
    bool boolean(bool value) override { return Add(value); }
    bool number_integer(json::number_integer_t value) override { return Add(value); }
    bool number_unsigned(json::number_unsigned_t value) override { return Add(value); }
    bool number_float(json::number_float_t value, const json::string_t&) override {
        return Add(value);
    }
    bool string(json::string_t& value) override { return Add(std::move(value)); }
    bool binary(json::binary_t& value) override { return Add(json::binary(std::move(value))); }

    bool start_object(std::size_t) override { return Open(json::value_t::object); }
    bool key(json::string_t& key) override {
        // try_emplace leaves the key as it was when the object holds it already.
        const auto [member, added] =
            open_.back()->get_ref<json::object_t&>().try_emplace(std::move(key));
        if (!added) {
            return Refuse("duplicate key " + sim::Quoted(key) + " at " +
                          LineAndColumn(text_, read_to_));
        }
        member_ = &member->second;
        return true;
    }
    bool end_object() override { return Close(); }
    bool start_array(std::size_t) override { return Open(json::value_t::array); }
    bool end_array() override { return Close(); }

    bool parse_error(std::size_t, const std::string&, const json::exception& error) override {
        // a syntax error or a number beyond a double
        return Refuse(WithBadBytesShown(WithoutTag(error.what())));
    }

    const std::optional<std::string>& Fault() const { return fault_; }
    json Value() && { return std::move(value_); }

private:
    bool Add(json value) {
        Place(std::move(value));
        return true;
    }

    // Where the value goes: the whole, the next item of the open array, or the member whose key
    // came last. A container stays where it is placed while it is open, as nothing is added to
    // its own container meanwhile.
    json* Place(json value) {
        if (open_.empty()) {
            value_ = std::move(value);
            return &value_;
        }
        if (open_.back()->is_array()) {
            auto& items = open_.back()->get_ref<json::array_t&>();
            items.push_back(std::move(value));
            return &items.back();
        }
        *member_ = std::move(value);
        return member_;
    }

    bool Open(json::value_t type) {
        if (open_.size() >= kMaxNesting) {
            return Refuse("nested deeper than " + std::to_string(kMaxNesting) + " levels");
        }
        open_.push_back(Place(type));
        return true;
    }

    bool Close() {
        open_.pop_back();
        return true;
    }

    bool Refuse(std::string fault) {
        fault_ = std::move(fault);
        return false;
    }

    const std::string& text_;
    const char* const& read_to_;
    json value_;
    std::vector<json*> open_;  // the arrays and objects being read, the innermost last
    json* member_ = nullptr;
    std::optional<std::string> fault_;
};

}  // namespace

json ReadScenarioJson(std::istream& input, const std::string& path) {
    const std::string text{std::istreambuf_iterator<char>(input), std::istreambuf_iterator<char>()};
    const char* read_to = text.data();
    ValueBuilder builder(text, read_to);
    const MarkingIterator begin(text.data(), &read_to);
    const MarkingIterator end(text.data() + text.size(), &read_to);
    if (!json::sax_parse(begin, end, &builder)) {  // only ever when the builder refused
        throw sim::ScenarioError(path + ": bad JSON: " + *builder.Fault());
    }
    return std::move(builder).Value();
}

}  // namespace tolvane::runner
