// The fake assembly's objects and the replies that tie them together.
#include "tests/fakes/fake_assembly.h"

#include "host/automation/failure.h"
#include "host/automation/failure_numbers.h"
#include "host/host_members.h"

namespace tolvane::unit {

namespace failure_numbers = automation::failure_numbers;
namespace members = host::members;

namespace {

// Build gives this number as the kind of the active document and Sub gives it to sub-assemblies,
// so both levels report the same kind.
constexpr std::int32_t kAssemblyKind = 3;

// Writes what a host writes back: non-zero numbers and an array in every slot.
void FillOutputs(FakeHost& host, const Arguments& arguments) {
    // An array written here replaces whatever the slot held, which destroys the earlier array.
    // Arguments passed by value are left alone.
    for (const Value& argument : arguments) {
        if (argument.holds<std::int32_t*>()) *argument.as<std::int32_t*>() = 7;
        if (argument.holds<double*>()) *argument.as<double*>() = 1.5;
        if (argument.holds<automation::DoubleArraySlot*>()) {
            *argument.as<automation::DoubleArraySlot*>() = host.NewArray();
        }
    }
}

// The by-reference double at a position (1 for the first), if the call has one there.
double* DoubleAt(const Arguments& arguments, std::size_t position) {
    // The size check has to come before the indexing: position 2 in a call with one argument gives
    // null. Positions start at 1, since 0 would pass the check and index before the first
    // argument.
    if (arguments.size() < position || !arguments[position - 1].holds<double*>()) return nullptr;
    return arguments[position - 1].as<double*>();
}

// Replies return this before they write or record anything, so a refused call leaves no trace in
// the document's state.
const Failure kBadArguments{failure_numbers::kTypeMismatch, "arguments of the wrong type"};

}  // namespace

// The document's label is built from the name, so two parts of the same name share one document.
Occurrence Part(const std::string& name, std::vector<Occurrence> children) {
    return {name, name + ".par", 1, std::move(children)};
}

Occurrence Sheet(const std::string& name) { return {name, name + ".psm", 4, {}}; }

Occurrence Sub(const std::string& name, std::vector<Occurrence> children) {
    return {name, name + ".asm", kAssemblyKind, std::move(children)};
}

// The chain runs from "app" to "asm" to "top". Replies name their target by label and make the
// reference only when called, so a label may be used before its own answers exist.
void FakeAssembly::Build(const std::vector<Occurrence>& top) {
    host_.Run("app");
    host_.Answer("app", members::kActiveKind, Gives(kAssemblyKind));
    host_.Answer("app", members::kActiveAssembly, host_.RefTo("asm"));
    host_.Answer("asm", members::kTopList, host_.RefTo("top"));
    AddList("top", members::kTopListCount, top, true);
}

void FakeAssembly::AddList(const std::string& label, DispId count_member,
                           const std::vector<Occurrence>& items, bool top) {
    // Names are gathered in list order because ItemsOf finds an item by its position here: index 1
    // gives the first.
    std::vector<std::string> names;
    for (const Occurrence& item : items) {
        names.push_back(item.name);
        AddOccurrence(item, top);
    }
    host_.Answer(label, count_member, Gives(static_cast<std::int32_t>(items.size())));
    host_.Answer(label, members::kListItem, ItemsOf(names));
}

// A top occurrence and a nested one offer the same things under different member ids, so each is
// answered only on the ids of its own level.
void FakeAssembly::AddOccurrence(const Occurrence& occurrence, bool top) {
    const std::string& name = occurrence.name;
    const std::string list = name + "/list";
    const bool has_children = !occurrence.children.empty();
    if (top) {
        host_.Answer(name, members::kTopItemDocument, host_.RefTo(occurrence.document));
        host_.Answer(name, members::kTopItemHasChildren, Gives(has_children));
        host_.Answer(name, members::kTopOccurrenceNestedList, host_.RefTo(list));
    } else {
        host_.Answer(name, members::kNestedItemDocument, host_.RefTo(occurrence.document));
        host_.Answer(name, members::kNestedItemHasChildren, Gives(has_children));
        host_.Answer(name, members::kNestedOccurrenceNestedList, host_.RefTo(list));
        // The nested occurrence's form as a top occurrence is a second object that leads to the
        // same list, so either route reaches the same children.
        host_.Answer(name, members::kNestedAsTop, host_.RefTo(name + "@top"));
        host_.Answer(name + "@top", members::kTopOccurrenceNestedList, host_.RefTo(list));
    }
    // Occurrences that share a document share its state, and the first one added sets the kind. A
    // document added before Build keeps the state it was given.
    if (documents_.count(occurrence.document) == 0) {
        AddDocument(occurrence.document, {occurrence.kind, 0, true});
    }
    // The recursion ends at an occurrence without children, which still gets a list, with count 0.
    // Everything below the first level is nested, hence false.
    AddList(list, members::kNestedListCount, occurrence.children, false);
}

DocumentState& FakeAssembly::AddDocument(const std::string& label, DocumentState state) {
    // The replies below capture this reference, which stays valid because a map doesn't move its
    // elements when others are added. A change made through Document() therefore shows in the next
    // reply.
    DocumentState& document = documents_[label] = state;
    const std::string model = label + "/model";
    host_.Answer(label, members::kDocumentKind,
                 [&document](const Arguments&) -> Outcome<Value> { return Value(document.kind); });
    host_.Answer(label, members::kDocumentName, Gives(label));
    host_.Answer(label, members::kModels, host_.RefTo(model));
    host_.Answer(label, members::kGetUserPhysicalProperties,
                 [this, &document](const Arguments& arguments) -> Outcome<Value> {
                     // The flag is read at each call, and a failure leaves the caller's outputs
                     // untouched.
                     if (!document.user_defined) {
                         return Failure{failure_numbers::kException, "No user-defined properties."};
                     }
                     FillOutputs(host_, arguments);
                     return Value();
                 });
    host_.Answer(model, members::kReadStoredProperties,
                 [this, &document](const Arguments& arguments) -> Outcome<Value> {
                     double* density = DoubleAt(arguments, 2);
                     if (!density) return kBadArguments;
                     // The fill comes first because it sets every double to 1.5, the density
                     // included; the stored density must then overwrite it.
                     FillOutputs(host_, arguments);
                     *density = document.stored_density;
                     return Value();
                 });
    host_.Answer(model, members::kComputeProperties,
                 [this, label, &document](const Arguments& arguments) -> Outcome<Value> {
                     double* density = DoubleAt(arguments, 1);
                     if (!density) return kBadArguments;
                     // The density is taken before the outputs are filled. For an input of 7.85,
                     // the record and the stored density get 7.85, and only then does the caller's
                     // variable become 1.5.
                     computed_.emplace_back(label, *density);
                     document.stored_density = *density;
                     FillOutputs(host_, arguments);
                     return Value();
                 });
    return document;
}

std::vector<double> FakeAssembly::ComputedDensities() const {
    std::vector<double> densities;
    for (const auto& [document, density] : computed_) densities.push_back(density);
    return densities;
}

Reply FakeAssembly::ItemsOf(std::vector<std::string> names) {
    return [this, names = std::move(names)](const Arguments& arguments) -> Outcome<Value> {
        // The index must be the only argument and an Int16; an Int32 of the same value is refused.
        if (arguments.size() != 1 || !arguments[0].holds<std::int16_t>()) return kBadArguments;
        const int index = arguments[0].as<std::int16_t>();
        // With three names, 1 to 3 are accepted, while 0 and 4 fail as a host exception.
        if (index < 1 || index > static_cast<int>(names.size())) {
            return Failure{failure_numbers::kException, "No item at this index."};
        }
        // Each request makes a new counted reference, even for an item already handed out.
        return Value(host_.Ref(names[index - 1]));
    };
}

}  // namespace tolvane::unit
