#include "sim/transcript.h"

namespace tolvane::sim {

using nlohmann::json;

void Transcript::Notice(const std::string& kind, const std::string& caption,
                        const std::string& text) {
    events_.push_back({{"notice", {{"kind", kind}, {"caption", caption}, {"text", text}}}});
}

void Transcript::Prompt(const std::string& caption, const std::string& text,
                        const std::optional<std::string>& answer) {
    const json given = answer ? json(*answer) : json(nullptr);
    events_.push_back({{"prompt", {{"caption", caption}, {"text", text}, {"answer", given}}}});
}

void Transcript::Compute(const std::string& document, double density) {
    events_.push_back({{"compute", {{"document", document}, {"density", density}}}});
}

}  // namespace tolvane::sim
