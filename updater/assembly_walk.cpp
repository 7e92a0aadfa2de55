#include "updater/assembly_walk.h"

#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

#include "updater/last_failure.h"

namespace tolvane::updater {

using automation::ObjectRef;
using automation::Outcome;
using automation::Status;
using automation::Value;
using host::Level;

namespace {

constexpr std::int32_t kPartKind = 1;
constexpr std::int32_t kSheetMetalKind = 4;

// The pieces of a pass that every walker shares. Each takes what the step got before by
// reference, so that every reference of a step lives to the step's end and is released in the
// reverse order of its getting, with every compiler.
class WalkSteps {
public:
    WalkSteps(host::HostLink& link, const automation::Conversions& convert, DocumentUpdate& update)
        : link(link), convert_(convert), update_(update) {}

    // The list's count, which must fit in 16 bits.
    Outcome<std::int16_t> CountOf(const Outcome<ObjectRef>& list, Level list_level) const {
        if (!list) return list.failure();
        const auto count = link.ListCount(list.value(), list_level);
        if (!count) return count.failure();
        const auto count32 = convert_.ToInt32(count.value());
        if (!count32) return count32.failure();
        return convert_.ToInt16(count32.value());
    }

    Outcome<ObjectRef> ItemOf(const Outcome<ObjectRef>& list, Level list_level,
                              std::int32_t index) const {
        if (!list) return list.failure();
        // The index never exceeds a count that fitted in 16 bits.
        return link.ListItem(list.value(), list_level, static_cast<std::int16_t>(index));
    }

    Outcome<ObjectRef> DocumentOf(const Outcome<ObjectRef>& item, Level item_level) const {
        if (!item) return item.failure();
        return link.ItemDocument(item.value(), item_level);
    }

    Outcome<Value> KindOf(const Outcome<ObjectRef>& document) const {
        if (!document) return document.failure();
        return link.DocumentKind(document.value());
    }

    // A model document is a part or a sheet-metal part; an empty kind is neither.
    Outcome<bool> IsModelKind(const Value& kind) const {
        auto is_part = convert_.EqualsNumber(kind, kPartKind);
        if (!is_part || is_part.value()) return is_part;
        return convert_.EqualsNumber(kind, kSheetMetalKind);
    }

    Outcome<bool> ReportsChildren(const Outcome<ObjectRef>& item, Level item_level) const {
        if (!item) return item.failure();
        const auto has_children = link.ItemHasChildren(item.value(), item_level);
        if (!has_children) return has_children.failure();
        return convert_.ToBoolean(has_children.value());
    }

    Status UpdateDocumentOf(const Outcome<ObjectRef>& document) const {
        if (!document) return document.failure();
        update_.UpdateDocumentProperties(document.value());
        return {};
    }

    host::HostLink& link;

private:
    const automation::Conversions& convert_;
    DocumentUpdate& update_;
};

// The two walkers of nested lists: WalkOccurrenceChildren walks the list of a top occurrence,
// WalkNestedChildren that of a nested occurrence. Each descends into the other.
enum class Walker { OccurrenceChildren, NestedChildren };

// One invocation of a nested walker, with its own state. Its argument is either the caller's
// (the first invocation) or what the descent step of its calling invocation obtained, which it
// then holds until it ends.
struct NestedWalker {
    static NestedWalker Borrowing(Walker kind, const ObjectRef& occurrence) {
        NestedWalker walker(kind);
        walker.borrowed = &occurrence;
        return walker;
    }
    static NestedWalker Holding(Walker kind, ObjectRef occurrence) {
        NestedWalker walker(kind);
        walker.held = std::move(occurrence);
        return walker;
    }

    const ObjectRef& Occurrence() const { return borrowed ? *borrowed : held; }
    Level OccurrenceLevel() const {
        return walker == Walker::OccurrenceChildren ? Level::Top : Level::Nested;
    }

    Walker walker;
    const ObjectRef* borrowed = nullptr;  // the caller's argument, which the caller holds
    ObjectRef held;                       // what the calling descent step obtained
    LastFailure last_failure;
    std::int16_t count = 0;
    std::int32_t index = 1;
    Outcome<ObjectRef> current_item = ObjectRef{};  // WalkNestedChildren only

private:
    explicit NestedWalker(Walker kind) : walker(kind) {}
};

// The item that one step of a pass works on, held to the step's end: taken afresh from the
// list, or the item that the pass holds.
class StepItem {
public:
    static StepItem Fresh(Outcome<ObjectRef> item) { return StepItem(std::move(item), nullptr); }
    static StepItem OfThePass(const Outcome<ObjectRef>& item) {
        return StepItem(ObjectRef{}, &item);
    }

    const Outcome<ObjectRef>& operator*() const { return of_the_pass_ ? *of_the_pass_ : fresh_; }

private:
    StepItem(Outcome<ObjectRef> fresh, const Outcome<ObjectRef>* of_the_pass)
        : fresh_(std::move(fresh)), of_the_pass_(of_the_pass) {}

    Outcome<ObjectRef> fresh_;
    const Outcome<ObjectRef>* of_the_pass_;
};

// The nested walkers keep their invocations on a stack of their own, so that no depth of
// nesting is limited by the thread's stack.
class NestedWalk {
public:
    explicit NestedWalk(const WalkSteps& steps) : steps_(steps) {}

    // The innermost invocation runs its next pass; one whose index has passed its count ends
    // and hands back to its calling invocation, which goes on with its index advance.
    void Run(NestedWalker first) {
        std::vector<NestedWalker> invocations;
        invocations.push_back(std::move(first));
        StartLoop(invocations.back());
        while (!invocations.empty()) {
            NestedWalker& walker = invocations.back();
            if (walker.index > walker.count) {
                invocations.pop_back();
                continue;
            }
            auto child = Pass(walker);
            ++walker.index;  // the index advance, which nothing the descent does can change
            if (child) {
                invocations.push_back(std::move(*child));
                StartLoop(invocations.back());
            }
        }
    }

private:
    // A loop that cannot start visits nothing: its count stays 0.
    void StartLoop(NestedWalker& walker) {
        const auto list = steps_.link.NestedList(walker.Occurrence(), walker.OccurrenceLevel());
        walker.last_failure.SetFrom(walker.count, steps_.CountOf(list, Level::Nested));
    }

    // One pass over the item at the walker's index. A failed step is recorded and the pass
    // goes on: a kind or model test that fails leaves the update out, a children test that
    // fails still leads to the descent. Gives the invocation it descends into, if it does.
    std::optional<NestedWalker> Pass(NestedWalker& walker) {
        LastFailure& last_failure = walker.last_failure;
        if (walker.walker == Walker::NestedChildren) TakeItemOfThePass(walker);

        Value kind;  // empty in every pass: a failed read never reuses an earlier item's kind
        last_failure.SetFrom(kind,
                             steps_.KindOf(steps_.DocumentOf(*ItemForStep(walker), Level::Nested)));
        bool is_model_document = false;
        last_failure.SetFrom(is_model_document, steps_.IsModelKind(kind));
        if (is_model_document) {
            last_failure.Record(
                steps_.UpdateDocumentOf(steps_.DocumentOf(*ItemForStep(walker), Level::Nested)));
        }
        bool has_children = true;
        last_failure.SetFrom(has_children,
                             steps_.ReportsChildren(*ItemForStep(walker), Level::Nested));
        if (!has_children) return std::nullopt;

        auto argument = DescentArgument(walker);
        if (!argument) {
            last_failure.Record(argument.failure());
            return std::nullopt;
        }
        const Walker other = walker.walker == Walker::OccurrenceChildren
                                 ? Walker::NestedChildren
                                 : Walker::OccurrenceChildren;
        return NestedWalker::Holding(other, std::move(argument).value());
    }

    // The one place where a pass takes the item at its index from the occurrence's list.
    Outcome<ObjectRef> FreshItem(const NestedWalker& walker) const {
        return steps_.ItemOf(steps_.link.NestedList(walker.Occurrence(), walker.OccurrenceLevel()),
                             Level::Nested, walker.index);
    }

    // WalkNestedChildren holds each item for the length of its pass; none in every pass at
    // first, so that a failed read never revisits the previous item.
    void TakeItemOfThePass(NestedWalker& walker) const {
        walker.current_item = ObjectRef{};
        walker.current_item = FreshItem(walker);
        if (!walker.current_item) walker.last_failure.Record(walker.current_item.failure());
    }

    // WalkOccurrenceChildren takes the item afresh in every step of a pass.
    StepItem ItemForStep(const NestedWalker& walker) const {
        if (walker.walker == Walker::NestedChildren) {
            return StepItem::OfThePass(walker.current_item);
        }
        return StepItem::Fresh(FreshItem(walker));
    }

    // WalkOccurrenceChildren descends with the item itself, WalkNestedChildren with the item
    // taken as a top occurrence.
    Outcome<ObjectRef> DescentArgument(const NestedWalker& walker) const {
        if (walker.walker == Walker::OccurrenceChildren) return FreshItem(walker);
        const Outcome<ObjectRef>& item = walker.current_item;
        if (!item) return item.failure();
        return steps_.link.NestedAsTop(item.value());
    }

    const WalkSteps& steps_;
};

}  // namespace

Status AssemblyWalk::WalkAssembly(const ObjectRef& assembly) {
    const WalkSteps steps(link_, convert_, update_);
    const auto count = steps.CountOf(link_.TopList(assembly), Level::Top);
    if (!count) return count.failure();
    for (std::int32_t index = 1; index <= count.value(); ++index) {
        const auto item = steps.ItemOf(link_.TopList(assembly), Level::Top, index);
        if (!item) return item.failure();
        const auto kind = steps.KindOf(steps.DocumentOf(item, Level::Top));
        if (!kind) return kind.failure();
        const auto is_model = steps.IsModelKind(kind.value());
        if (!is_model) return is_model.failure();
        if (is_model.value()) {
            auto updated = steps.UpdateDocumentOf(steps.DocumentOf(item, Level::Top));
            if (!updated) return updated;
        }
        const auto has_children = steps.ReportsChildren(item, Level::Top);
        if (!has_children) return has_children.failure();
        if (has_children.value()) WalkOccurrenceChildren(item.value());
    }
    return {};
}

void AssemblyWalk::WalkOccurrenceChildren(const ObjectRef& occurrence) {
    const WalkSteps steps(link_, convert_, update_);
    NestedWalk(steps).Run(NestedWalker::Borrowing(Walker::OccurrenceChildren, occurrence));
}

}  // namespace tolvane::updater
