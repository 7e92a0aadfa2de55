// Arbitrary JSON as a scenario's expectations, compared with transcripts a run could write:
// one replayed from those expectations through the Transcript, and the input itself. Every
// difference must be told on one line, and a transcript written out and read back as the
// expectations of a scenario must agree with the run that wrote it.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "runner/transcript_check.h"
#include "sim/transcript.h"

namespace {

using nlohmann::json;
using tolvane::runner::FirstDifference;

[[noreturn]] void Finding(const std::string& what) {
    std::fprintf(stderr, "%s\n", what.c_str());
    std::abort();
}

void MustBeOneLine(const std::optional<std::string>& difference) {
    if (difference && difference->find_first_of("\r\n") != std::string::npos) {
        Finding("a difference told on more than one line: " + *difference);
    }
}

// A field's text; any other value as its JSON, so that every event can be replayed.
std::string TextOf(const json& body, const char* field) {
    const auto found = body.find(field);
    if (found == body.end()) return {};
    return found->is_string() ? found->get<std::string>() : found->dump();
}

// The events among `expected` that a run can show, as the Transcript records them.
json Replayed(const json& expected) {
    tolvane::sim::Transcript transcript;
    if (!expected.is_array()) return transcript.Events();
    for (const json& event : expected) {
        if (!event.is_object() || event.size() != 1 || !event.begin()->is_object()) continue;
        const std::string& kind = event.begin().key();
        const json& body = *event.begin();
        if (kind == "notice") {
            transcript.Notice(TextOf(body, "kind"), TextOf(body, "caption"), TextOf(body, "text"));
        } else if (kind == "prompt") {
            const json answer = body.value("answer", json());
            transcript.Prompt(
                TextOf(body, "caption"), TextOf(body, "text"),
                answer.is_null() ? std::nullopt : std::optional(TextOf(body, "answer")));
        } else if (kind == "compute") {
            const json density = body.value("density", json());
            transcript.Compute(TextOf(body, "document"),
                               density.is_number() ? density.get<double>() : 0.0);
        }
    }
    return transcript.Events();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const json input = json::parse(data, data + size, nullptr, /*allow_exceptions=*/false);
    if (input.is_discarded()) return 0;
    const json& expected =
        input.is_object() && input.contains("expect") ? input.at("expect") : input;
    const json replayed = Replayed(expected);

    MustBeOneLine(FirstDifference(expected, replayed));
    MustBeOneLine(FirstDifference(expected, input));
    MustBeOneLine(FirstDifference(input, replayed));
    if (const auto difference = FirstDifference(json::parse(replayed.dump()), replayed)) {
        Finding("a transcript read back differs from itself: " + *difference);
    }
    return 0;
}
