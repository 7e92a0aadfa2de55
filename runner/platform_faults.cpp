/*
 * Turns a scenario's JSON object into a list of faults and picks the one, if any, that answers a
 * given platform call. ReadPlatformFaults checks the object's shape and reads its faults in order;
 * a PlatformFaultPlan built from that list then keeps a call count beside each fault. Catch has to
 * be asked once for each platform call, since asking is what moves the counts on.
 */
#include "runner/platform_faults.h"

#include <utility>

#include "sim/field_reader.h"
#include "sim/host_model.h"

namespace tolvane::runner {

using sim::CountCall;
using sim::FieldReader;
using sim::Quoted;

namespace {

// Read in both directions, by Named and by PlatformOperationName; the message in Named spells the
// names out again, so a new operation belongs there too.
constexpr std::pair<PlatformOperation, const char*> kNames[] = {
    {PlatformOperation::ShowNotice, "ShowNotice"},
    {PlatformOperation::AskText, "AskText"},
};

class PlatformReader : FieldReader {
public:
    using FieldReader::FieldReader;

    std::vector<PlatformFault> Read(const nlohmann::json& platform) const {
        if (!platform.is_object()) Fail("\"platform\" must be an object");
        CheckFields(platform, {"faults"}, "\"platform\"");
        const nlohmann::json& faults = Member(platform, "faults", EmptyArray());
        if (!faults.is_array()) Fail("\"platform\": \"faults\" must be an array");
        std::vector<PlatformFault> read;
        for (std::size_t i = 0; i < faults.size(); ++i) {
            // Messages count from one: the fault at index 0 is reported as "platform fault 1".
            read.push_back(ReadFault(faults[i], "platform fault " + std::to_string(i + 1)));
        }
        return read;
    }

private:
    PlatformFault ReadFault(const nlohmann::json& fault, const std::string& where) const {
        if (!fault.is_object()) Fail(where + " must be an object");
        CheckFields(fault, {"operation", "skip", "times", "error"}, where);
        const auto name = Field<std::string>(fault, "operation", where);
        // Fail must not return: the name is dereferenced below without another check.
        if (!name) Fail(where + " names no \"operation\"");
        PlatformFault entry;
        entry.operation = Named(*name, where);
        entry.window = Window(fault, where);
        if (!fault.contains("error")) Fail(where + " needs an \"error\"");
        entry.failure = Error(fault["error"], where);
        return entry;
    }

    PlatformOperation Named(const std::string& name, const std::string& where) const {
        for (const auto& [operation, known] : kNames) {
            if (name == known) return operation;
        }
        Fail(where + " names an unknown operation " + Quoted(name) +
             ": \"ShowNotice\" or \"AskText\"");
    }
};

}  // namespace

const char* PlatformOperationName(PlatformOperation operation) {
    for (const auto& [known, name] : kNames) {
        if (known == operation) return name;
    }
    return "?";
}

// The size is taken from the member, not from the parameter already moved from; this relies on
// `faults_` being declared before `calls_`.
PlatformFaultPlan::PlatformFaultPlan(std::vector<PlatformFault> faults)
    : faults_(std::move(faults)), calls_(faults_.size(), 0) {}

const automation::Failure* PlatformFaultPlan::Catch(PlatformOperation operation) {
    const PlatformFault* fault = CountCall(
        faults_, calls_, [operation](const PlatformFault& f) { return f.operation == operation; });
    // Points at the fault's own failure, not a copy, so the result must not outlive the plan.
    return fault ? &fault->failure : nullptr;
}

std::vector<PlatformFault> ReadPlatformFaults(const nlohmann::json& platform,
                                              const std::string& source) {
    return PlatformReader(source).Read(platform);
}

}  // namespace tolvane::runner
