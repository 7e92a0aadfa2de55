// What a run showed and what the host accepted, in order: notices, prompts and computations.
#pragma once

#include <optional>
#include <string>

#include <nlohmann/json.hpp>

namespace tolvane::sim {

class Transcript {
public:
    // kind is "error" or "information".
    void Notice(const std::string& kind, const std::string& caption, const std::string& text);
    // answer: the text given with OK, or nothing for Cancel.
    void Prompt(const std::string& caption, const std::string& text,
                const std::optional<std::string>& answer);
    void Compute(const std::string& document, double density);

    // A JSON array of {"notice": ...}, {"prompt": ...} and {"compute": ...} events.
    const nlohmann::json& Events() const { return events_; }

private:
    nlohmann::json events_ = nlohmann::json::array();
};

}  // namespace tolvane::sim
