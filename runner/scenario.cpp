// Reading a scenario file. Every field outside "host" is checked here, so that a typing error
// in a scenario is reported as such rather than as a run that went differently.
#include "runner/scenario.h"

#include <filesystem>
#include <fstream>
#include <initializer_list>

#include "runner/locales.h"
#include "runner/scenario_json.h"
#include "sim/host_model.h"

namespace tolvane::runner {

using sim::Quoted;
using sim::ScenarioError;

using nlohmann::json;

namespace {

class Reader {
public:
    explicit Reader(std::string path) : path_(std::move(path)) {}

    [[noreturn]] void Fail(const std::string& fault) const {
        throw ScenarioError(path_ + ": " + fault);
    }

    // The object's fields must all be among `known`.
    void OnlyFields(const json& object, const std::string& where,
                    std::initializer_list<const char*> known) const {
        // Callers establish that the value is an object before they come here.
        for (const auto& field : object.items()) {
            bool is_known = false;
            for (const char* name : known) is_known = is_known || field.key() == name;
            if (!is_known) Fail(where + "unknown field " + Quoted(field.key()));
        }
    }

    std::string Choice(const json& object, const char* field,
                       const std::vector<std::string>& allowed, const std::string& fallback) const {
        if (!object.contains(field)) return fallback;
        const json& value = object.at(field);
        std::string listed;
        for (const std::string& choice : allowed) {
            if (value == choice) return choice;
            listed += std::string(listed.empty() ? "" : " or ") + "\"" + choice + "\"";
        }
        Fail(Quoted(field) + " must be " + listed);
    }

    // The field must be present even where null is allowed: a prompt's "answer" may be null but
    // not left out.
    void Text(const json& object, const char* field, const std::string& where,
              bool may_be_null = false) const {
        if (!object.contains(field)) Fail(where + "\"" + field + "\" is missing");
        const json& value = object.at(field);
        if (!value.is_string() && !(may_be_null && value.is_null())) {
            Fail(where + "\"" + field + "\" must be a text" + (may_be_null ? " or null" : ""));
        }
    }

    // One expected event: a notice, a prompt or a computation, with exactly its fields.
    void Event(const json& event, const std::string& where) const {
        // With exactly one field, begin() below is sure to be the event's kind.
        if (!event.is_object() || event.size() != 1) {
            Fail(where + "an event is an object with one field: notice, prompt or compute");
        }
        const std::string kind = event.begin().key();
        if (kind != "notice" && kind != "prompt" && kind != "compute") {
            Fail(where + "unknown event " + Quoted(kind));
        }
        const json& body = event.begin().value();
        const std::string inner = where + kind + ": ";
        if (!body.is_object()) Fail(inner + "must be an object");
        if (kind == "notice") {
            OnlyFields(body, inner, {"kind", "caption", "text", "failure"});
            // A missing "kind" becomes null, which equals neither text, so absent and wrong values
            // share one fault.
            const json kind_of_notice = body.value("kind", json());
            if (kind_of_notice != "error" && kind_of_notice != "information") {
                Fail(inner + "\"kind\" must be \"error\" or \"information\"");
            }
            Text(body, "caption", inner);
            Text(body, "text", inner);
            PlatformFailure(body, inner);
        } else if (kind == "prompt") {
            OnlyFields(body, inner, {"caption", "text", "answer", "failure"});
            Text(body, "caption", inner);
            Text(body, "text", inner);
            Text(body, "answer", inner, /*may_be_null=*/true);
            PlatformFailure(body, inner);
        } else {
            OnlyFields(body, inner, {"document", "density"});
            Text(body, "document", inner);
            // Integers and fractions both pass, so 27680 and 27680.0 are equally good here.
            // Testing contains() first keeps at() from throwing an exception of the JSON library's
            // own, without the event's place.
            if (!body.contains("density") || !body.at("density").is_number()) {
                Fail(inner + "\"density\" must be a number");
            }
        }
    }

private:
    // A notice or prompt the platform could not show carries the failure it gave instead.
    void PlatformFailure(const json& body, const std::string& where) const {
        if (!body.contains("failure")) return;
        const json& failure = body.at("failure");
        const std::string inner = where + "failure: ";
        if (!failure.is_object()) Fail(inner + "must be an object");
        OnlyFields(failure, inner, {"number", "description"});
        // Stricter than the density: 5 passes, but 5.0 is read as a float and refused.
        if (!failure.contains("number") || !failure.at("number").is_number_integer()) {
            Fail(inner + "\"number\" must be an integer");
        }
        Text(failure, "description", inner);
    }

    std::string path_;
};

std::vector<std::optional<std::string>> AnswersOf(const json& answers, const Reader& reader) {
    if (!answers.is_array()) reader.Fail("\"answers\" must be a list");
    std::vector<std::optional<std::string>> list;
    for (const json& answer : answers) {
        if (answer.is_string()) {
            list.emplace_back(answer.get<std::string>());
        } else if (answer.is_null()) {
            // An empty entry keeps its place in the list, so the answers after it do not move up.
            list.emplace_back(std::nullopt);
        } else {
            // Each earlier answer added one entry, so size() + 1 is this one's position counted
            // from 1: a number in third place is reported as "answer 3".
            reader.Fail("answer " + std::to_string(list.size() + 1) + " must be a text or null");
        }
    }
    return list;
}

// Counts events from 1, as FirstDifference does. An empty list is valid and expects a run without
// events.
json ExpectOf(const json& expect, const Reader& reader) {
    if (!expect.is_array()) reader.Fail("\"expect\" must be a list of events");
    for (std::size_t index = 0; index < expect.size(); ++index) {
        reader.Event(expect[index], "expected event " + std::to_string(index + 1) + ": ");
    }
    return expect;
}

}  // namespace

Scenario LoadScenario(const std::string& path) {
    // A folder opens as a file where the system allows it and fails only when read, in the C++
    // library's words.
    std::error_code ignored;
    if (std::filesystem::is_directory(path, ignored)) {
        throw ScenarioError(path + ": is a folder, not a scenario file");
    }
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        const bool exists = std::filesystem::exists(path, ignored);
        throw ScenarioError(path + (exists ? ": cannot be read" : ": there is no such file"));
    }
    return ReadScenario(file, path);
}

Scenario ReadScenario(std::istream& input, const std::string& path) {
    const Reader reader(path);
    json file = ReadScenarioJson(input, path);
    if (!file.is_object()) reader.Fail("a scenario is a JSON object");
    reader.OnlyFields(
        file, "", {"description", "edition", "locale", "host", "answers", "platform", "expect"});

    Scenario scenario;
    scenario.path = path;
    const std::string edition_name = reader.Choice(file, "edition", edition::EditionNames(),
                                                   edition::EntryOf(scenario.edition).name);
    scenario.edition = *edition::FindEdition(edition_name);  // Choice gave one of the names
    scenario.locale = reader.Choice(file, "locale", LocaleNames(), scenario.locale);
    if (!file.contains("host") || !file.at("host").is_object()) {
        reader.Fail("\"host\" must be an object");
    }
    scenario.host = std::move(file.at("host"));
    if (file.contains("answers")) scenario.answers = AnswersOf(file.at("answers"), reader);
    if (file.contains("platform")) {
        scenario.platform_faults = ReadPlatformFaults(file.at("platform"), path);
    }
    if (file.contains("expect")) scenario.expect = ExpectOf(file.at("expect"), reader);
    return scenario;
}

}  // namespace tolvane::runner
