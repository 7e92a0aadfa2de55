// The ways the sweep runs the program over the reference assembly: each edition in its users'
// locale, on hosts that declare Item and Models differently, with answers that vary.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "tools/fault-sweep/edition_texts.h"

namespace tolvane::sweep {

using Answers = std::vector<std::optional<std::string>>;

// As a scenario's "answers": a text, or null for Cancel.
nlohmann::json AnswersJson(const Answers& answers);

struct Config {
    const EditionTexts* texts;
    std::string item;    // "method" or "property"
    std::string models;  // "indexed" or "collection"
    std::string answers_name;
    Answers answers;

    // "english, positive answers, Item=method, Models=indexed"
    std::string Name() const;
    // A scenario file's content: the reference assembly with these faults.
    nlohmann::json Scenario(const nlohmann::json& host_faults,
                            const nlohmann::json& platform_faults,
                            const std::string& description) const;
};

// Both editions, each with positive answers on one declaration and mixed ones (zero, negative,
// text, empty, Cancel, too large to convert) on another.
const std::vector<Config>& Configs();

// More answers than any run over the reference assembly has prompts.
inline constexpr std::size_t kAnswers = 24;

}  // namespace tolvane::sweep
