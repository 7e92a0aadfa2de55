// Reads a scenario's "host" into plain structs, checking every field once so that the host's
// calls never meet a malformed value.
#include <cstdint>
#include <initializer_list>
#include <limits>
#include <type_traits>
#include <unordered_map>

#include "sim/host_model.h"
#include "sim/scenario.h"

namespace tolvane::sim {

namespace {

using nlohmann::json;

// Stand-ins for missing fields; references to them outlive every read.
const json& EmptyObject() {
    static const json empty = json::object();
    return empty;
}
const json& EmptyArray() {
    static const json empty = json::array();
    return empty;
}
const json& Null() {
    static const json null;
    return null;
}

template <typename T>
bool HasForm(const json& value) {
    if constexpr (std::is_same_v<T, bool>) return value.is_boolean();
    if constexpr (std::is_same_v<T, std::string>) return value.is_string();
    // An unsigned number beyond int64 would wrap around to a negative one.
    if constexpr (std::is_same_v<T, std::int64_t>) {
        constexpr auto kLargest =
            static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max());
        return value.is_number_integer() &&
               !(value.is_number_unsigned() && value.get<std::uint64_t>() > kLargest);
    }
    if constexpr (std::is_same_v<T, double>) return value.is_number();
}

template <typename T>
const char* FormName() {
    if constexpr (std::is_same_v<T, bool>) return "true or false";
    if constexpr (std::is_same_v<T, std::string>) return "a text";
    if constexpr (std::is_same_v<T, std::int64_t>) return "a 64-bit integer";
    if constexpr (std::is_same_v<T, double>) return "a number";
}

class HostReader {
public:
    explicit HostReader(const std::string& source) : source_(source) {}

    HostModel Read(const json& host) {
        const std::string where = "host";
        const json& object = host.is_null() ? EmptyObject() : host;
        if (!object.is_object()) Fail(where + " must be an object");
        CheckFields(object, {"running", "active", "documents", "faults", "declarations"}, where);

        HostModel model;
        model.running = Field<bool>(object, "running", where).value_or(true);
        model.documents = ReadDocuments(Member(object, "documents", EmptyObject()));
        const auto active = Field<std::string>(object, "active", where);
        if (active) model.active = DocumentIndex(*active, "\"active\"");
        const json& faults = Member(object, "faults", EmptyArray());
        if (!faults.is_array()) Fail("\"faults\" must be an array");
        for (std::size_t i = 0; i < faults.size(); ++i) {
            model.faults.push_back(ReadFault(faults[i], "fault " + std::to_string(i + 1)));
        }
        model.declarations = ReadDeclarations(Member(object, "declarations", EmptyObject()));
        return model;
    }

private:
    [[noreturn]] void Fail(const std::string& fault) const {
        throw ScenarioError(source_ + ": " + fault);
    }

    // A field that is missing or null stands for its default.
    static const json& Member(const json& object, const char* name, const json& fallback) {
        const auto found = object.find(name);
        return found == object.end() || found->is_null() ? fallback : *found;
    }

    template <typename T>
    std::optional<T> Field(const json& object, const char* name, const std::string& where) const {
        const json& value = Member(object, name, Null());
        if (value.is_null()) return std::nullopt;
        if (!HasForm<T>(value)) {
            Fail(where + ": \"" + name + "\" must be " + FormName<T>());
        }
        return value.get<T>();
    }

    std::optional<std::int64_t> Count(const json& object, const char* name,
                                      const std::string& where) const {
        const auto count = Field<std::int64_t>(object, name, where);
        if (count && *count < 0) Fail(where + ": \"" + name + "\" must not be negative");
        return count;
    }

    void CheckFields(const json& object, std::initializer_list<const char*> known,
                     const std::string& where) const {
        for (const auto& [name, value] : object.items()) {
            bool is_known = false;
            for (const char* field : known) is_known = is_known || name == field;
            if (!is_known) Fail(where + " has an unknown field " + Quoted(name));
        }
    }

    std::size_t DocumentIndex(const std::string& key, const std::string& where) const {
        const auto found = indices_.find(key);
        if (found == indices_.end()) Fail(where + " names an unknown document " + Quoted(key));
        return found->second;
    }

    DeclarationChoices ReadDeclarations(const json& declarations) const {
        const std::string where = "\"declarations\"";
        if (!declarations.is_object()) Fail(where + " must be an object");
        CheckFields(declarations, {"Item", "Models"}, where);
        DeclarationChoices choices;
        for (const auto& [field, value] : declarations.items()) {
            // A value that is no text is no value of the choice either.
            const std::string named = value.is_string() ? value.get<std::string>() : "";
            if (const auto refused = Choose(choices, field, named)) Fail(where + ": " + *refused);
        }
        return choices;
    }

    // Every key is known before any occurrence is read, so occurrences may name any document.
    std::vector<DocumentSpec> ReadDocuments(const json& documents) {
        if (!documents.is_object()) Fail("\"documents\" must be an object");
        for (const auto& [key, document] : documents.items()) {
            indices_.emplace(key, indices_.size());
        }
        std::vector<DocumentSpec> documents_read;
        for (const auto& [key, document] : documents.items()) {
            documents_read.push_back(ReadDocument(key, document));
        }
        RefuseContainment(documents_read);
        return documents_read;
    }

    // No host lets an assembly contain itself, at any depth; a walk of one would never end.
    // A depth-first search with its own stack, so that a chain of any length is checked.
    void RefuseContainment(const std::vector<DocumentSpec>& documents) const {
        enum class Mark { Unseen, OnPath, Done };
        std::vector<Mark> marks(documents.size(), Mark::Unseen);
        struct Step {
            std::size_t document;
            std::size_t next = 0;  // the next of its occurrences to follow
        };
        for (std::size_t root = 0; root < documents.size(); ++root) {
            if (marks[root] != Mark::Unseen) continue;
            std::vector<Step> path{{root}};
            marks[root] = Mark::OnPath;
            while (!path.empty()) {
                Step& step = path.back();
                const auto& occurrences = documents[step.document].occurrences;
                if (step.next == occurrences.size()) {
                    marks[step.document] = Mark::Done;
                    path.pop_back();
                    continue;
                }
                const std::size_t below = occurrences[step.next++].document;
                if (marks[below] == Mark::OnPath) {
                    Fail("document " + Quoted(documents[below].key) + " contains itself");
                }
                if (marks[below] == Mark::Unseen) {
                    marks[below] = Mark::OnPath;
                    path.push_back({below});
                }
            }
        }
    }

    DocumentSpec ReadDocument(const std::string& key, const json& document) {
        const std::string where = "document " + Quoted(key);
        if (!document.is_object()) Fail(where + " must be an object");
        CheckFields(document, {"kind", "name", "density", "user_defined", "models", "occurrences"},
                    where);

        DocumentSpec entry;
        entry.key = key;
        const auto kind = KindFromJson(Member(document, "kind", Null()));
        if (!kind) Fail(where + ": \"kind\" must be a number, a text, true, false or null");
        entry.kind = *kind;
        entry.name = Field<std::string>(document, "name", where).value_or(key);
        entry.density = Field<double>(document, "density", where).value_or(0);
        entry.user_defined = Field<bool>(document, "user_defined", where).value_or(false);
        const bool is_model_kind = EqualsNumber(entry.kind, 1) || EqualsNumber(entry.kind, 4);
        entry.models = Count(document, "models", where).value_or(is_model_kind ? 1 : 0);

        const json& occurrences = Member(document, "occurrences", EmptyArray());
        if (!occurrences.is_array()) Fail(where + ": \"occurrences\" must be an array");
        for (std::size_t i = 0; i < occurrences.size(); ++i) {
            entry.occurrences.push_back(ReadOccurrence(
                occurrences[i], "occurrence " + std::to_string(i + 1) + " of " + where));
        }
        return entry;
    }

    OccurrenceSpec ReadOccurrence(const json& occurrence, const std::string& where) const {
        if (!occurrence.is_object()) Fail(where + " must be an object");
        CheckFields(occurrence, {"document", "has_children"}, where);
        const auto document = Field<std::string>(occurrence, "document", where);
        if (!document) Fail(where + " names no \"document\"");
        return {DocumentIndex(*document, where), Field<bool>(occurrence, "has_children", where)};
    }

    Fault ReadFault(const json& fault, const std::string& where) const {
        if (!fault.is_object()) Fail(where + " must be an object");
        CheckFields(fault, {"operation", "target", "index", "skip", "times", "error", "returns"},
                    where);

        Fault entry;
        const auto name = Field<std::string>(fault, "operation", where);
        if (!name) Fail(where + " names no \"operation\"");
        const auto operation = OperationNamed(*name);
        if (!operation) Fail(where + " names an unknown operation " + Quoted(*name));
        entry.operation = *operation;

        entry.target = Field<std::string>(fault, "target", where);
        if (entry.target && TargetsDocument(entry.operation)) DocumentIndex(*entry.target, where);
        if (const auto index = Field<std::int64_t>(fault, "index", where)) {
            if (entry.operation != Operation::ListItem)
                Fail(where + ": only ListItem has an index");
            if (*index < std::numeric_limits<std::int16_t>::min() ||
                *index > std::numeric_limits<std::int16_t>::max()) {
                Fail(where + ": \"index\" must be a 16-bit integer");
            }
            entry.index = static_cast<std::int32_t>(*index);
        }
        entry.skip = Count(fault, "skip", where).value_or(0);
        entry.times = Count(fault, "times", where);
        entry.effect = ReadEffect(fault, entry.operation, where);
        return entry;
    }

    FaultEffect ReadEffect(const json& fault, Operation operation, const std::string& where) const {
        const bool has_error = fault.contains("error");
        if (has_error == fault.contains("returns")) {
            Fail(where + " needs either \"error\" or \"returns\"");
        }
        if (has_error) {
            // The host's own report, but for the running-object lookup: not the host answers
            // that, but the automation runtime, whose failures the program words itself.
            automation::Failure failure = ReadError(fault["error"], where);
            failure.reported_by_host = operation != Operation::AttachHost;
            return failure;
        }

        const auto result = ResultFromJson(fault["returns"]);
        if (!result) {
            Fail(where +
                 ": \"returns\" must be a number, a text, true, false, null or a typed value");
        }
        // The running-object lookup yields an object reference or nothing else.
        if (operation == Operation::AttachHost &&
            !std::holds_alternative<EmptyReference>(*result)) {
            Fail(where + ": AttachHost can only return null");
        }
        return *result;
    }

    automation::Failure ReadError(const json& error, const std::string& fault_where) const {
        const std::string where = fault_where + ": \"error\"";
        if (!error.is_object()) Fail(where + " must be an object");
        CheckFields(error, {"number", "description"}, where);
        const auto number = Field<std::int64_t>(error, "number", where);
        // Failure numbers are written signed or in their unsigned 32-bit form.
        if (!number || *number < std::numeric_limits<std::int32_t>::min() ||
            *number > std::numeric_limits<std::uint32_t>::max()) {
            Fail(where + " needs a 32-bit \"number\"");
        }
        return {static_cast<std::int32_t>(static_cast<std::uint32_t>(*number)),
                Field<std::string>(error, "description", where).value_or("")};
    }

    std::string source_;
    std::unordered_map<std::string, std::size_t> indices_;
};

}  // namespace

std::string Quoted(const std::string& text) {
    return json(text).dump(-1, ' ', false, json::error_handler_t::replace);
}

HostModel ReadHostModel(const json& host, const std::string& source) {
    return HostReader(source).Read(host);
}

}  // namespace tolvane::sim
