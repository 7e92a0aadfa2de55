/*
 * Wraps each notice, prompt and computation in an object with a single key naming the sort of
 * event, and appends it to events_, so the array keeps the order of the calls.
 */
#include "sim/transcript.h"

namespace tolvane::sim {

using nlohmann::json;

namespace {

// Works on its own copy of the event. The "failure" key is added only when there is a failure, and
// is otherwise absent, not null.
json WithFailure(json event, const std::optional<automation::Failure>& failure) {
    if (failure) {
        event["failure"] = {{"number", failure->number}, {"description", failure->description}};
    }
    return event;
}

}  // namespace

void Transcript::Notice(const std::string& kind, const std::string& caption,
                        const std::string& text,
                        const std::optional<automation::Failure>& failure) {
    const json notice = {{"kind", kind}, {"caption", caption}, {"text", text}};
    events_.push_back({{"notice", WithFailure(notice, failure)}});
}

void Transcript::Prompt(const std::string& caption, const std::string& text,
                        const std::optional<std::string>& answer,
                        const std::optional<automation::Failure>& failure) {
    // The key stays in place with null when there is no answer, which keeps a cancelled prompt
    // distinct from one answered with an empty text.
    const json given = answer ? json(*answer) : json(nullptr);
    const json prompt = {{"caption", caption}, {"text", text}, {"answer", given}};
    events_.push_back({{"prompt", WithFailure(prompt, failure)}});
}

void Transcript::Compute(const std::string& document, double density) {
    events_.push_back({{"compute", {{"document", document}, {"density", density}}}});
}

}  // namespace tolvane::sim
