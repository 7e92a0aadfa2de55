/*
 * Reads typed fields out of parsed JSON and turns misfits into a `ScenarioError` that starts with
 * the source and the place of the fault. `Window` and `Error` build the parts of a fault from
 * these field reads, with `Count` adding the check for negatives. Lookups by `Member` give
 * references, either into the object or to the fallback, and so copy nothing.
 */
#include "sim/field_reader.h"

#include "sim/host_model.h"
#include "sim/scenario_error.h"

namespace tolvane::sim {

using nlohmann::json;

void FieldReader::Fail(const std::string& fault) const {
    throw ScenarioError(source_ + ": " + fault);
}

const json& FieldReader::EmptyObject() {
    static const json empty = json::object();
    return empty;
}

const json& FieldReader::EmptyArray() {
    static const json empty = json::array();
    return empty;
}

const json& FieldReader::Null() {
    static const json null;
    return null;
}

const json& FieldReader::Member(const json& object, const char* name, const json& fallback) {
    // An explicit null counts as a missing field. The fallback comes back by reference and must
    // outlive its use, as the static values above do.
    const auto found = object.find(name);
    return found == object.end() || found->is_null() ? fallback : *found;
}

std::optional<std::int64_t> FieldReader::Count(const json& object, const char* name,
                                               const std::string& where) const {
    const auto count = Field<std::int64_t>(object, name, where);
    if (count && *count < 0) Fail(where + ": \"" + name + "\" must not be negative");
    return count;
}

void FieldReader::CheckFields(const json& object, std::initializer_list<const char*> known,
                              const std::string& where) const {
    for (const auto& [name, value] : object.items()) {
        bool is_known = false;
        for (const char* field : known) is_known = is_known || name == field;
        if (!is_known) Fail(where + " has an unknown field " + Quoted(name));
    }
}

CallWindow FieldReader::Window(const json& fault, const std::string& where) const {
    // Without "times" the window has no end; a 0 there catches nothing.
    return {Count(fault, "skip", where).value_or(0), Count(fault, "times", where)};
}

automation::Failure FieldReader::Error(const json& error, const std::string& fault_where) const {
    const std::string where = fault_where + ": \"error\"";
    if (!error.is_object()) Fail(where + " must be an object");
    CheckFields(error, {"number", "description"}, where);
    const auto number = Field<std::int64_t>(error, "number", where);
    // Failure numbers are written signed or in their unsigned 32-bit form.
    if (!number || *number < std::numeric_limits<std::int32_t>::min() ||
        *number > std::numeric_limits<std::uint32_t>::max()) {
        Fail(where + " needs a 32-bit \"number\"");
    }
    // Going through the unsigned type folds both spellings into one: 4294967295 and -1 both become
    // -1.
    return {static_cast<std::int32_t>(static_cast<std::uint32_t>(*number)),
            Field<std::string>(error, "description", where).value_or("")};
}

}  // namespace tolvane::sim
