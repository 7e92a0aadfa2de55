#include "tools/fault-sweep/fault_effects.h"

#include <map>

namespace tolvane::sweep {

namespace {

using nlohmann::json;
using sim::Operation;

// The type each operation's result has on a host that works.
enum class ResultType { Object, Int32, Boolean, Text, Nothing, Other };

ResultType ResultOf(Operation operation) {
    switch (operation) {
        case Operation::ActiveKind:
        case Operation::ListCount:
        case Operation::DocumentKind:
            return ResultType::Int32;
        case Operation::ItemHasChildren:
            return ResultType::Boolean;
        case Operation::DocumentName:
            return ResultType::Text;
        case Operation::ReadStoredProperties:
        case Operation::ComputeProperties:
        case Operation::GetUserPhysicalProperties:
            return ResultType::Nothing;
        case Operation::AttachHost:
        case Operation::ActiveAssembly:
        case Operation::TopList:
        case Operation::NestedList:
        case Operation::ListItem:
        case Operation::ListEnumerator:
        case Operation::ItemDocument:
        case Operation::NestedAsTop:
        case Operation::FirstModel:
        case Operation::ModelCollection:
            break;
    }
    return ResultType::Object;
}

struct Returned {
    const char* name;
    json value;
    ResultType type;
};

// One value of every automation type; numbers a kind or a count could be.
const std::vector<Returned>& Values() {
    static const std::vector<Returned> values = {
        {"an empty reference", nullptr, ResultType::Object},
        {"Empty", {{"type", "empty"}}, ResultType::Nothing},
        {"Null", {{"type", "null"}}, ResultType::Other},
        {"Int16 4", {{"type", "int16"}, {"value", 4}}, ResultType::Other},
        {"Int32 1", 1, ResultType::Int32},
        {"Double 2.5", 2.5, ResultType::Other},
        {"Text \"1\"", "1", ResultType::Text},
        {"Boolean true", true, ResultType::Boolean},
        {"a date", {{"type", "date"}}, ResultType::Other},
        {"an error value", {{"type", "error"}}, ResultType::Other},
    };
    return values;
}

std::vector<Effect> Failures(const char* description, std::int64_t number_without) {
    return {
        {"fails with a description",
         {{"error", {{"number", -2147467259}, {"description", description}}}}},
        {"fails without a description", {{"error", {{"number", number_without}}}}},
    };
}

std::vector<Effect> Build(Operation operation) {
    // The host gone, without a word: the failure the program must tell by its number.
    std::vector<Effect> effects = Failures("The host refused the call.", -2147023174);
    const ResultType own = ResultOf(operation);
    for (const Returned& value : Values()) {
        const bool empty_reference = value.type == ResultType::Object;
        if (operation == Operation::AttachHost && !empty_reference) continue;
        // A reference's own type stays in, as the empty reference.
        if (value.type == own && !empty_reference) continue;
        effects.push_back({std::string("returns ") + value.name, {{"returns", value.value}}});
    }
    return effects;
}

}  // namespace

// Built all at once, so that runs on several threads may share them.
const std::vector<Effect>& EffectsOf(Operation operation) {
    static const auto every = [] {
        std::map<Operation, std::vector<Effect>> effects;
        for (const Operation operation : sim::EveryOperation()) {
            effects.emplace(operation, Build(operation));
        }
        return effects;
    }();
    return every.at(operation);
}

const std::vector<Effect>& PlatformEffects() {
    // A dialog that runs out of memory says nothing either.
    static const std::vector<Effect> effects = Failures("The desktop is locked.", -2147024882);
    return effects;
}

}  // namespace tolvane::sweep
