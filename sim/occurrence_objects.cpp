// Occurrence lists and occurrences at both levels. A nested list is made from the occurrence's
// document each time it is asked for, so scenarios of any depth cost nothing up front; each
// item carries its path of positions for the faults to aim at, shared with the occurrences
// above it.
#include <algorithm>
#include <utility>

#include "sim/call_check.h"
#include "sim/host_objects.h"
#include "sim/list_enumerator.h"

namespace tolvane::sim {

namespace {

class List final : public HostObject {
public:
    List(std::shared_ptr<HostState> state, Level level, std::size_t document,
         OccurrencePath owner_path)
        : HostObject(std::move(state)),
          level_(level),
          document_(document),
          owner_path_(std::move(owner_path)) {}

private:
    HostInterface Interface() const override {
        return level_ == Level::Top ? HostInterface::Occurrences : HostInterface::SubOccurrences;
    }
    std::string Target() const override { return owner_path_.Text(); }
    std::string Description() const override {
        if (level_ == Level::Top) return "the top list of document " + Quoted(Items().key);
        return "the nested list of occurrence " + owner_path_.Text();
    }
    ObjectRef NewReference() const override { return std::make_unique<List>(*this); }

    const DocumentSpec& Items() const { return State().model.documents[document_]; }

    Outcome<Value> Perform(Operation operation, const std::vector<Value>& arguments) override {
        if (operation == Operation::ListCount) {
            return Value(static_cast<std::int32_t>(Items().occurrences.size()));
        }
        // The argument check has made sure that the index converts.
        if (operation == Operation::ListItem) return Item(IndexOf(arguments[0]).value());
        if (operation == Operation::ListEnumerator) return Enumerator();
        return NotPerformed();
    }

    // Its size is the list's own, read here rather than through Count, whose faults it leaves
    // be.
    Value Enumerator() const {
        const auto& members = State().declarations.Of(Interface()).members;
        const auto item = std::find_if(members.begin(), members.end(), [](const auto& member) {
            return member.operation == Operation::ListItem;
        });
        return Value(ObjectRef(std::make_unique<ListEnumerator>(
            SharedState(), NewReference(), item->id,
            static_cast<std::int32_t>(Items().occurrences.size()))));
    }

    Outcome<Value> Item(std::int32_t index) const {
        const auto& occurrences = Items().occurrences;
        if (index < 1 || static_cast<std::size_t>(index) > occurrences.size()) {
            return HostRefusal(host_failures::kInvalidArgument, "The index is out of range.");
        }
        return Value(
            NewOccurrence(SharedState(), level_, occurrences[index - 1], owner_path_.Child(index)));
    }

    Level level_;
    std::size_t document_;       // whose occurrences the list holds
    OccurrencePath owner_path_;  // no position for the top list
};

class Occurrence final : public HostObject {
public:
    Occurrence(std::shared_ptr<HostState> state, Level level, const OccurrenceSpec& occurrence,
               OccurrencePath path)
        : HostObject(std::move(state)),
          level_(level),
          occurrence_(occurrence),
          path_(std::move(path)) {}

private:
    HostInterface Interface() const override {
        return level_ == Level::Top ? HostInterface::Occurrence : HostInterface::SubOccurrence;
    }
    std::string Target() const override { return path_.Text(); }
    std::string Description() const override {
        return (level_ == Level::Top ? "top occurrence " : "nested occurrence ") + path_.Text();
    }
    ObjectRef NewReference() const override { return std::make_unique<Occurrence>(*this); }

    Outcome<Value> Perform(Operation operation, const std::vector<Value>&) override {
        if (operation == Operation::NestedList) {
            return Value(NewList(SharedState(), Level::Nested, occurrence_.document, path_));
        }
        if (operation == Operation::ItemDocument) {
            return Value(NewDocument(SharedState(), occurrence_.document));
        }
        if (operation == Operation::ItemHasChildren) {
            const auto& documents = State().model.documents;
            return Value(occurrence_.has_children.value_or(
                !documents[occurrence_.document].occurrences.empty()));
        }
        if (operation == Operation::NestedAsTop) {
            // The same occurrence, at its own path, as a top occurrence.
            return Value(NewOccurrence(SharedState(), Level::Top, occurrence_, path_));
        }
        return NotPerformed();
    }

    Level level_;
    const OccurrenceSpec& occurrence_;  // lives in the shared state, as long as this object
    OccurrencePath path_;
};

}  // namespace

ObjectRef NewList(const std::shared_ptr<HostState>& state, Level level, std::size_t document,
                  OccurrencePath owner_path) {
    return std::make_unique<List>(state, level, document, std::move(owner_path));
}

ObjectRef NewOccurrence(const std::shared_ptr<HostState>& state, Level level,
                        const OccurrenceSpec& occurrence, OccurrencePath path) {
    return std::make_unique<Occurrence>(state, level, occurrence, std::move(path));
}

}  // namespace tolvane::sim
