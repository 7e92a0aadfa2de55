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
        return Refuse(WithoutTag(error.what()));  // a syntax error or a number beyond a double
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
