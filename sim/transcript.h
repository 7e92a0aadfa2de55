// What a run showed and what the host accepted, in order: notices, prompts and computations.
#pragma once

#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "host/automation/failure.h"

namespace tolvane::sim {

class Transcript {
public:
    // kind is "error" or "information". `failure`: the platform could not show it and gave the
    // program this failure instead.
    void Notice(const std::string& kind, const std::string& caption, const std::string& text,
                const std::optional<automation::Failure>& failure = std::nullopt);
    // answer: the text given with OK, or nothing for Cancel or a prompt that failed.
    void Prompt(const std::string& caption, const std::string& text,
                const std::optional<std::string>& answer,
                const std::optional<automation::Failure>& failure = std::nullopt);
    void Compute(const std::string& document, double density);

    // A JSON array of {"notice": ...}, {"prompt": ...} and {"compute": ...} events.
    const nlohmann::json& Events() const { return events_; }

private:
    nlohmann::json events_ = nlohmann::json::array();
};

}  // namespace tolvane::sim
