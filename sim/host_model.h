// The host's documents and settings as plain structs, read once from a scenario's "host".
#pragma once

#include <cstddef>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "sim/declaration_choices.h"
#include "sim/fault_plan.h"
#include "sim/host_value.h"

namespace tolvane::sim {

struct OccurrenceSpec {
    std::size_t document = 0;          // index into HostModel::documents
    std::optional<bool> has_children;  // nothing: whether the document has occurrences
};

struct DocumentSpec {
    std::string key;
    HostValue kind;
    std::string name;
    double density = 0;  // the stored density; 0: no computed properties
    bool user_defined = false;
    std::int64_t models = 0;
    std::vector<OccurrenceSpec> occurrences;
};

struct HostModel {
    bool running = true;
    std::optional<std::size_t> active;  // index into documents
    std::vector<DocumentSpec> documents;
    std::vector<Fault> faults;
    DeclarationChoices declarations;
};

// A key or name as messages show it: quoted, with JSON escapes, on one line.
std::string Quoted(const std::string& text);

// Whether the host is served where raw answers can be given: over COM, by hostsim.
enum class RawAnswers { Refused, Served };

// Throws ScenarioError, its message starting with `source`, for an unknown document or
// operation, for any field of the wrong form, and for a raw answer that is refused.
HostModel ReadHostModel(const nlohmann::json& host, const std::string& source,
                        RawAnswers raw_answers);

}  // namespace tolvane::sim
