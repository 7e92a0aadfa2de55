/*
 * Builds the four fixed set-ups of the sweep and renders each as a scenario. A set-up joins an
 * edition's texts, two declaration values and a list of answers cycled from the entries of that
 * edition's locale. Scenario starts from the reference host, sets the declarations and faults on
 * it, and wraps it with the edition, locale and answers.
 */
#include "tools/fault-sweep/configs.h"

#include "tools/fault-sweep/entries.h"
#include "tools/fault-sweep/reference_assembly.h"

namespace tolvane::sweep {

namespace {

// The first `count` entries, over and over, starting at `first`.
Answers Cycling(const std::string& locale, std::size_t first, std::size_t count) {
    Answers answers;
    // For en-US, with 9 entries, Mixed starts at index 3, so its answers run "0", "-0.5", "steel",
    // empty, Cancel, "1e306" and then wrap to "0.284"; Positive repeats indices 0 to 2.
    for (std::size_t i = 0; i < kAnswers; ++i) {
        answers.push_back(EntriesOf(locale)[(first + i) % count].text);
    }
    return answers;
}

Config Positive(const EditionTexts& texts, const char* item, const char* models) {
    return {&texts, item, models, "positive answers", Cycling(texts.locale, 0, kPositiveEntries)};
}

// Starting with zero, so that the first documents see the answers that are no density.
Config Mixed(const EditionTexts& texts, const char* item, const char* models) {
    const std::size_t count = EntriesOf(texts.locale).size();
    return {&texts, item, models, "mixed answers", Cycling(texts.locale, kPositiveEntries, count)};
}

}  // namespace

nlohmann::json AnswersJson(const Answers& answers) {
    nlohmann::json list = nlohmann::json::array();
    for (const auto& answer : answers) list.push_back(answer ? nlohmann::json(*answer) : nullptr);
    return list;
}

std::string Config::Name() const {
    return texts->edition + ", " + answers_name + ", Item=" + item + ", Models=" + models;
}

nlohmann::json Config::Scenario(const nlohmann::json& host_faults,
                                const nlohmann::json& platform_faults,
                                const std::string& description) const {
    nlohmann::json host = ReferenceHost();
    host["declarations"] = {{"Item", item}, {"Models", models}};
    // Replaces any faults the reference host brings, so only the caller's apply.
    host["faults"] = host_faults;
    return {{"description", description},
            {"edition", texts->edition},
            {"locale", texts->locale},
            {"host", host},
            {"platform", {{"faults", platform_faults}}},
            {"answers", AnswersJson(answers)}};
}

const std::vector<Config>& Configs() {
    // Built on the first call; one made during static initialisation could find the entries'
    // namespace-level table not yet filled.
    static const std::vector<Config> configs = {
        Positive(TextsOf(SweepEdition::English), "method", "indexed"),
        Mixed(TextsOf(SweepEdition::English), "property", "collection"),
        Positive(TextsOf(SweepEdition::German), "property", "indexed"),
        Mixed(TextsOf(SweepEdition::German), "method", "collection"),
    };
    return configs;
}

}  // namespace tolvane::sweep
