// Reaching the objects of a simulated host through the host link.
#include "tests/sim/sim_rig.h"

#include <cctype>
#include <sstream>

#include "sim/scenario_error.h"

namespace tolvane::sim::testing {

using automation::VarType;

// Only ScenarioError counts as a refusal; any other exception reaches the caller and fails its
// test.
std::string RefusalOf(const nlohmann::json& host, RawAnswers raw) {
    Transcript transcript;
    try {
        // Construction alone is under test. The transcript is declared outside the block so that
        // it outlives the host that was given it.
        SimulatedHost simulated(host, "test.json", transcript, raw);
    } catch (const ScenarioError& error) {
        return error.what();
    }
    return "accepted";
}

// Each accessor starts again from AttachHost, so nothing is cached between calls. A failed step is
// recorded by Must, which hands on an empty reference, and the steps after it still run.
ObjectRef SimRig::Application() { return Must(link.AttachHost()); }

ObjectRef SimRig::Assembly() { return Must(link.ActiveAssembly(Application())); }

ObjectRef SimRig::TopList() { return Must(link.TopList(Assembly())); }

// Walks one position at a time. For "2/1" it takes item 2 of the top list at level Top, asks that
// occurrence for its nested list, still at level Top, then takes item 1 of that list at level
// Nested. An empty path gives an empty reference.
ObjectRef SimRig::Occurrence(const std::string& path) {
    ObjectRef list = TopList();
    Level level = Level::Top;
    ObjectRef occurrence;
    std::istringstream positions(path);
    for (std::string position; std::getline(positions, position, '/');) {
        // The first position has no parent yet and is looked up in the top list. The level changes
        // only after NestedList, which needs the level of the parent.
        if (occurrence) {
            list = Must(link.NestedList(occurrence, level));
            level = Level::Nested;
        }
        // std::stoi throws on a position that does not start with a number, such as the empty one
        // before the slash in "/1".
        occurrence =
            Must(link.ListItem(list, level, static_cast<std::int16_t>(std::stoi(position))));
    }
    return occurrence;
}

ObjectRef SimRig::DocumentAt(const std::string& path) {
    return Must(link.ItemDocument(Occurrence(path), LevelOf(path)));
}

ObjectRef SimRig::ModelAt(const std::string& path) {
    return Must(link.FirstModel(DocumentAt(path)));
}

// The host is taken by value, so the caller's copy keeps its own declarations, and one description
// can serve several variants.
nlohmann::json Declarations::On(nlohmann::json host) const {
    host["declarations"] = {{"Item", item}, {"Models", models}, {"NestedAsTop", nested_as_top}};
    return host;
}

void PrintTo(const Declarations& declarations, std::ostream* out) {
    *out << "Item " << declarations.item << ", Models " << declarations.models << ", NestedAsTop "
         << declarations.nested_as_top;
}

const std::vector<Declarations>& EveryDeclaration() {
    static const std::vector<Declarations> all = {
        {"method", "collection"},
        {"method", "indexed"},
        {"property", "collection"},
        {"property", "indexed"},
        {"method", "collection", "default"},
    };
    return all;
}

// Joined without separators because GoogleTest accepts only letters, digits and underscores in
// these names: "method", "indexed" and "named" give "MethodIndexedNamed".
std::string DeclarationsName(const ::testing::TestParamInfo<Declarations>& info) {
    std::string name;
    for (const char* word : {info.param.item, info.param.models, info.param.nested_as_top}) {
        std::string capitalised = word;
        capitalised[0] = static_cast<char>(std::toupper(capitalised[0]));
        name += capitalised;
    }
    return name;
}

Level LevelOf(const std::string& path) {
    return path.find('/') == std::string::npos ? Level::Top : Level::Nested;
}

// Tested ahead of the switch so that such a value shows its type code rather than whatever case
// its type would select.
std::string Show(const Value& value) {
    if (value.holds<automation::OtherValue>()) {
        return "Other:" + std::to_string(value.as<automation::OtherValue>().type_code);
    }
    switch (value.type()) {
        case VarType::Empty:
            return "Empty";
        case VarType::Int16:
            return "Int16:" + std::to_string(value.as<std::int16_t>());
        case VarType::Int32:
            return "Int32:" + std::to_string(value.as<std::int32_t>());
        // A stream prints six significant digits by default: 7850.5 stays "Double:7850.5", but
        // 217287.99999999997 becomes "Double:217288", so this text cannot tell close values apart.
        case VarType::Double: {
            std::ostringstream text;
            text << "Double:" << value.as<double>();
            return text.str();
        }
        case VarType::Text:
            return "Text:" + value.as<std::string>();
        case VarType::Boolean:
            return value.as<bool>() ? "Boolean:true" : "Boolean:false";
        case VarType::Object:
            return value.as<ObjectRef>() ? "Object" : "Object:empty";
        default:
            return "ByReference";
    }
}

// The list holds pointers into this object, which must therefore outlive the call and stay where
// it is.
void PropertyArguments::AddDoublesAndArrays(std::vector<Value>& list, int first_doubles) {
    for (int i = 0; i < first_doubles; ++i) list.emplace_back(&doubles[i]);
    for (DoubleArraySlot& slot : arrays) list.emplace_back(&slot);
}

std::vector<Value> PropertyArguments::Stored() {
    std::vector<Value> list;
    list.emplace_back(&integers[0]);
    AddDoublesAndArrays(list, 5);
    list.emplace_back(&doubles[5]);
    return list;
}

// Uses integers[1] where Stored uses integers[0], but shares the doubles and arrays with it, so
// both lists refer to the same variables there.
std::vector<Value> PropertyArguments::Computed() {
    std::vector<Value> list;
    AddDoublesAndArrays(list, 5);
    list.emplace_back(&doubles[5]);
    list.emplace_back(&integers[1]);
    return list;
}

std::vector<Value> PropertyArguments::User() {
    std::vector<Value> list;
    AddDoublesAndArrays(list, 3);
    return list;
}

}  // namespace tolvane::sim::testing
