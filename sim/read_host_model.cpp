// Reads a scenario's "host" into plain structs, checking every field once so that the host's
// calls never meet a malformed value.
#include <charconv>
#include <cstdint>
#include <limits>
#include <string_view>
#include <unordered_map>

#include "sim/field_reader.h"
#include "sim/host_model.h"

namespace tolvane::sim {

namespace {

using nlohmann::json;

// Whether the text is the path of an occurrence below the active document, exactly as the
// host writes it: positions from 1, without signs, blanks or leading zeros, one slash between.
bool IsOccurrencePath(const HostModel& model, std::string_view path) {
    // Without an active document there is no top list to start from, so every path is refused.
    if (!model.active) return false;
    std::size_t document = *model.active;
    while (true) {
        // When no slash is left, find gives npos and substr takes the whole rest, which is how the
        // last position comes to be as long as the path.
        const std::string_view position = path.substr(0, path.find('/'));
        std::uint64_t index = 0;
        // Reading into an unsigned type refuses a minus sign as well as a plus, and a number too
        // large for 64 bits comes back as an error instead of wrapping.
        const auto [end, error] =
            std::from_chars(position.data(), position.data() + position.size(), index);
        const auto& occurrences = model.documents[document].occurrences;
        // The test for an empty position comes first because front() needs a character. Refusing a
        // leading '0' rules out both "01" and "0" itself, so an index that passes is at least 1
        // and the subtraction below cannot wrap.
        if (position.empty() || position.front() == '0' || error != std::errc() ||
            end != position.data() + position.size() || index > occurrences.size()) {
            return false;
        }
        // For "2/1" the first round compares "2" with "2/1" and goes on into the document of
        // occurrence 2; the second compares "1" with "1" and accepts.
        if (position.size() == path.size()) return true;
        document = occurrences[index - 1].document;
        // The sizes differ, so a slash follows the position and can be dropped with it. A trailing
        // slash, as in "2/", leaves an empty path, which the next round refuses.
        path.remove_prefix(position.size() + 1);
    }
}

// Holds the state of a single read: the key table filled from the documents is what the active
// document, the occurrences and the faults are resolved against. The code after a Fail relies on
// it not returning.
class HostReader : FieldReader {
public:
    HostReader(const std::string& source, RawAnswers raw_answers)
        : FieldReader(source), raw_answers_(raw_answers) {}

    HostModel Read(const json& host) {
        const std::string where = "host";
        // A null host is read as an empty object, so every field takes its default: running, with
        // no documents, no active one and no faults.
        const json& object = host.is_null() ? EmptyObject() : host;
        if (!object.is_object()) Fail(where + " must be an object");
        CheckFields(object, {"running", "active", "documents", "faults", "declarations"}, where);

        HostModel model;
        model.running = Field<bool>(object, "running", where).value_or(true);
        // Documents come first, since this call fills indices_, which the lookup of "active"
        // needs. The faults come after both, because their targets are checked against the
        // documents and the active one in the half-built model.
        model.documents = ReadDocuments(Member(object, "documents", EmptyObject()));
        const auto active = Field<std::string>(object, "active", where);
        if (active) model.active = DocumentIndex(*active, "\"active\"");
        const json& faults = Member(object, "faults", EmptyArray());
        if (!faults.is_array()) Fail("\"faults\" must be an array");
        for (std::size_t i = 0; i < faults.size(); ++i) {
            model.faults.push_back(ReadFault(faults[i], "fault " + std::to_string(i + 1), model));
        }
        model.declarations = ReadDeclarations(Member(object, "declarations", EmptyObject()));
        return model;
    }

private:
    std::size_t DocumentIndex(const std::string& key, const std::string& where) const {
        const auto found = indices_.find(key);
        if (found == indices_.end()) Fail(where + " names an unknown document " + Quoted(key));
        return found->second;
    }

    DeclarationChoices ReadDeclarations(const json& declarations) const {
        const std::string where = "\"declarations\"";
        if (!declarations.is_object()) Fail(where + " must be an object");
        CheckFields(declarations, {"Item", "Models", "NestedAsTop"}, where);
        DeclarationChoices choices;
        for (const auto& [field, value] : declarations.items()) {
            // A value that is no text is no value of the choice either.
            const std::string named = value.is_string() ? value.get<std::string>() : "";
            // The first refused field ends the read. Fields the scenario leaves out keep the
            // values DeclarationChoices starts with.
            if (const auto refused = Choose(choices, field, named)) Fail(where + ": " + *refused);
        }
        return choices;
    }

    // Every key is known before any occurrence is read, so occurrences may name any document.
    std::vector<DocumentSpec> ReadDocuments(const json& documents) {
        if (!documents.is_object()) Fail("\"documents\" must be an object");
        for (const auto& [key, document] : documents.items()) {
            // The number given to a key must be its document's position in the vector built below.
            // That holds because both loops walk the same object in the same order and its size is
            // taken before the insertion: the first key gets 0, the second 1.
            indices_.emplace(key, indices_.size());
        }
        std::vector<DocumentSpec> documents_read;
        for (const auto& [key, document] : documents.items()) {
            documents_read.push_back(ReadDocument(key, document));
        }
        // Must wait until all documents are read, because the search follows occurrences into
        // documents that may come later in the vector.
        RefuseContainment(documents_read);
        return documents_read;
    }

    // No host lets an assembly contain itself, at any depth; a walk of one would never end.
    // A depth-first search with its own stack, so that a chain of any length is checked.
    void RefuseContainment(const std::vector<DocumentSpec>& documents) const {
        // OnPath marks a document on the current stack, Done one whose whole content was followed
        // without meeting a loop. Telling them apart lets two assemblies share a part: the second
        // meeting finds it Done, which is no containment.
        enum class Mark { Unseen, OnPath, Done };
        std::vector<Mark> marks(documents.size(), Mark::Unseen);
        struct Step {
            std::size_t document;
            std::size_t next = 0;  // the next of its occurrences to follow
        };
        // Every document is tried as a root, so a loop is found even among documents that the
        // active one never reaches.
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
                // The step is advanced before the push below, which may move the vector's storage
                // and leave the reference `step` dangling.
                const std::size_t below = occurrences[step.next++].document;
                // If document 0 holds 1 and 1 holds 0, then 0 and 1 are both OnPath when the
                // occurrence of 1 leads back to 0, and the read fails naming 0. A document that
                // holds itself is caught too, as it is marked before its occurrences are followed.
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
        // The default fills in only for an absent field: kind 4 without "models" gets 1, kind 2
        // gets 0, and an explicit 0 stays 0 for either.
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
        // An absent "has_children" stays unset rather than false: the occurrence then answers by
        // whether its document has occurrences, while a given value wins even where it contradicts
        // them.
        return {DocumentIndex(*document, where), Field<bool>(occurrence, "has_children", where)};
    }

    // A fault aimed at what no call can reach would never fire, and its scenario would test
    // nothing.
    void CheckTarget(Operation operation, const std::string& target, const std::string& where,
                     const HostModel& model) const {
        const std::string aimed =
            where + " aims " + OperationName(operation) + " at " + Quoted(target) + ", ";
        switch (TargetOf(operation)) {
            case FaultTarget::Application:
                if (!target.empty()) Fail(aimed + "but the application's target is \"\"");
                return;
            case FaultTarget::Document:
                // Called only for its failure on an unknown key; the index is not needed.
                DocumentIndex(target, where);
                return;
            case FaultTarget::List:
                // The empty target stands for the top list and has to be let through first, since
                // IsOccurrencePath refuses an empty path.
                if (!target.empty() && !IsOccurrencePath(model, target)) {
                    Fail(aimed +
                         "which is neither \"\" nor an occurrence below the active document");
                }
                return;
            case FaultTarget::Occurrence:
                if (!IsOccurrencePath(model, target)) {
                    Fail(aimed + "which is no occurrence below the active document");
                }
                return;
        }
    }

    Fault ReadFault(const json& fault, const std::string& where, const HostModel& model) const {
        if (!fault.is_object()) Fail(where + " must be an object");
        CheckFields(fault,
                    {"operation", "target", "index", "skip", "times", "error", "returns", "raw"},
                    where);

        Fault entry;
        const auto name = Field<std::string>(fault, "operation", where);
        if (!name) Fail(where + " names no \"operation\"");
        const auto operation = OperationNamed(*name);
        if (!operation) Fail(where + " names an unknown operation " + Quoted(*name));
        entry.operation = *operation;

        entry.target = Field<std::string>(fault, "target", where);
        if (entry.target) CheckTarget(entry.operation, *entry.target, where, model);
        // Read as 64 bits so that a number such as 40000 reaches the range check whole instead of
        // being cut to fit.
        if (const auto index = Field<std::int64_t>(fault, "index", where)) {
            if (entry.operation != Operation::ListItem)
                Fail(where + ": only ListItem has an index");
            // Only the 16-bit range is checked, not the list's size: 0, negative numbers and
            // positions past the end are accepted, as a caller can ask for those too.
            if (*index < std::numeric_limits<std::int16_t>::min() ||
                *index > std::numeric_limits<std::int16_t>::max()) {
                Fail(where + ": \"index\" must be a 16-bit integer");
            }
            entry.index = static_cast<std::int32_t>(*index);
        }
        entry.window = Window(fault, where);
        entry.effect = ReadEffect(fault, entry.operation, where);
        return entry;
    }

    FaultEffect ReadEffect(const json& fault, Operation operation, const std::string& where) const {
        const bool has_error = fault.contains("error");
        const bool has_raw = fault.contains("raw");
        // The sum is 0 when none is given and 2 or 3 when they compete. Presence of the key
        // counts, not its value, so "returns": null is an answer. The lookups by key below depend
        // on this check, as reading a missing key of a const object is undefined.
        if (int{has_error} + int{fault.contains("returns")} + int{has_raw} != 1) {
            Fail(where + " needs one of \"error\", \"returns\" and \"raw\"");
        }
        if (has_raw) {
            if (raw_answers_ == RawAnswers::Refused) {
                Fail(where +
                     ": \"raw\" answers are served by hostsim alone, to a host that lives through "
                     "the run");
            }
            if (operation == Operation::AttachHost) Fail(where + ": AttachHost takes no \"raw\"");
            return ReadRawAnswer(*this, fault["raw"], where + ": \"raw\"");
        }
        if (has_error) {
            // The host's own report, but for the running-object lookup: not the host answers
            // that, but the automation runtime, whose failures the program words itself.
            automation::Failure failure = Error(fault["error"], where);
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

    RawAnswers raw_answers_;
    // From a document's key to its position in the model's documents.
    std::unordered_map<std::string, std::size_t> indices_;
};

}  // namespace

// Dumping as JSON escapes quotes and line breaks, which keeps a message on one line. Invalid UTF-8
// is replaced, where the default handler would throw while an error is being worded.
std::string Quoted(const std::string& text) {
    return json(text).dump(-1, ' ', false, json::error_handler_t::replace);
}

// Each call makes its own reader, so keys from one scenario are never found while reading another.
HostModel ReadHostModel(const json& host, const std::string& source, RawAnswers raw_answers) {
    return HostReader(source, raw_answers).Read(host);
}

}  // namespace tolvane::sim
