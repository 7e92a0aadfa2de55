#include "updater/assembly_walk.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <utility>
#include <variant>
#include <vector>

#include "updater/last_failure.h"

namespace tolvane::updater {

using automation::ObjectRef;
using automation::Outcome;
using automation::Status;
using automation::Value;
using host::Level;

namespace {

// The walk's host operations, the pieces of a pass that every walker shares. Each takes what
// the step got before by reference, so that every reference of a step lives to the step's end
// and is released in the reverse order of its getting, with every compiler.
class WalkSteps {
public:
    WalkSteps(host::HostLink& link, const automation::Conversions& convert, DocumentUpdate& update)
        : link_(link), convert_(convert), update_(update) {}

    Outcome<ObjectRef> TopListOf(const ObjectRef& assembly) const {
        return link_.TopList(assembly);
    }

    Outcome<ObjectRef> NestedListOf(const ObjectRef& occurrence, Level occurrence_level) const {
        return link_.NestedList(occurrence, occurrence_level);
    }

    // The list's count, which must fit in 16 bits.
    Outcome<std::int16_t> CountOf(const Outcome<ObjectRef>& list, Level list_level) const {
        if (!list) return list.failure();
        const auto count = link_.ListCount(list.value(), list_level);
        if (!count) return count.failure();
        const auto count32 = convert_.ToInt32(count.value());
        if (!count32) return count32.failure();
        return convert_.ToInt16(count32.value());
    }

    Outcome<ObjectRef> ItemOf(const Outcome<ObjectRef>& list, Level list_level,
                              std::int32_t index) const {
        if (!list) return list.failure();
        // The index never exceeds a count that fitted in 16 bits.
        return link_.ListItem(list.value(), list_level, static_cast<std::int16_t>(index));
    }

    Outcome<ObjectRef> DocumentOf(const Outcome<ObjectRef>& item, Level item_level) const {
        if (!item) return item.failure();
        return link_.ItemDocument(item.value(), item_level);
    }

    Outcome<Value> KindOf(const Outcome<ObjectRef>& document) const {
        if (!document) return document.failure();
        return link_.DocumentKind(document.value());
    }

    // A model document is a part or a sheet-metal part; an empty kind is neither. The kind is
    // compared as the host gave it.
    Outcome<bool> IsModelKind(const Value& kind) const {
        auto is_part = convert_.EqualsNumber(kind, host::kinds::kPart);
        if (!is_part || is_part.value()) return is_part;
        return convert_.EqualsNumber(kind, host::kinds::kSheetMetal);
    }

    Outcome<bool> ReportsChildren(const Outcome<ObjectRef>& item, Level item_level) const {
        if (!item) return item.failure();
        const auto has_children = link_.ItemHasChildren(item.value(), item_level);
        if (!has_children) return has_children.failure();
        return convert_.ToBoolean(has_children.value());
    }

    Status UpdateDocumentOf(const Outcome<ObjectRef>& document) const {
        if (!document) return document.failure();
        update_.UpdateDocumentProperties(document.value());
        return {};
    }

    // A nested occurrence taken as a top occurrence.
    Outcome<ObjectRef> AsTop(const Outcome<ObjectRef>& nested_item) const {
        if (!nested_item) return nested_item.failure();
        return link_.NestedAsTop(nested_item.value());
    }

private:
    host::HostLink& link_;
    const automation::Conversions& convert_;
    DocumentUpdate& update_;
};

// A value lent by one who holds it for longer, or held here.
template <typename T>
class BorrowedOrHeld {
public:
    static BorrowedOrHeld Borrowing(const T& lent) {
        return BorrowedOrHeld(std::in_place_index<0>, &lent);
    }
    static BorrowedOrHeld Holding(T held) {
        return BorrowedOrHeld(std::in_place_index<1>, std::move(held));
    }

    const T& operator*() const {
        const T* const* lent = std::get_if<0>(&value_);
        return lent ? **lent : std::get<1>(value_);
    }

private:
    // Built in place, so that a held value moves once, into the holder.
    template <std::size_t Alternative, typename Value>
    BorrowedOrHeld(std::in_place_index_t<Alternative> alternative, Value&& value)
        : value_(alternative, std::forward<Value>(value)) {}

    std::variant<const T*, T> value_;
};

// The item that one step of a pass works on: the pass's, lent, or taken afresh and held to the
// step's end.
using StepItem = BorrowedOrHeld<Outcome<ObjectRef>>;

// The two walkers of nested lists, WalkOccurrenceChildren and WalkNestedChildren; their rows
// in kNestedWalkers say how they differ.
enum class Walker { OccurrenceChildren, NestedChildren };

// The item that each step of a pass works on.
enum class PassItem { TakenAfreshInEachStep, HeldByThePass };

// What the descent hands the next walker.
enum class Descent { WithTheItem, WithTheItemAsTop };

// What tells the nested walkers apart. The level of the occurrence that owns the list gives the
// list's member: 43 of a top occurrence, 9 of a nested one.
struct NestedWalkerRow {
    Level list_owner;
    PassItem item;
    Descent descent;
    Walker next;
};

// One row for each walker, in the order of Walker.
constexpr std::array<NestedWalkerRow, 2> kNestedWalkers = {{
    // WalkOccurrenceChildren
    {Level::Top, PassItem::TakenAfreshInEachStep, Descent::WithTheItem, Walker::NestedChildren},
    // WalkNestedChildren
    {Level::Nested, PassItem::HeldByThePass, Descent::WithTheItemAsTop, Walker::OccurrenceChildren},
}};

// One invocation of a nested walker, with its own state. Its occurrence is the caller's, lent
// (the first invocation), or what the descent step of its calling invocation obtained, held
// until it ends.
struct NestedWalker {
    NestedWalker(Walker walker, BorrowedOrHeld<ObjectRef> occurrence)
        : walker(walker), occurrence(std::move(occurrence)) {}

    const NestedWalkerRow& Row() const { return kNestedWalkers[static_cast<std::size_t>(walker)]; }

    Walker walker;
    BorrowedOrHeld<ObjectRef> occurrence;
    LastFailure last_failure;  // never read: a nested walker shows nothing, fails nothing back
    std::int16_t count = 0;
    std::int32_t index = 1;
    Outcome<ObjectRef> current_item = ObjectRef{};  // a walker whose pass holds its item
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
        walker.last_failure.SetFrom(walker.count, steps_.CountOf(ListOf(walker), Level::Nested));
    }

    // One pass over the item at the walker's index. A failed step is recorded and the pass
    // goes on: a kind or model test that fails leaves the update out, a children test that
    // fails still leads to the descent. Gives the invocation it descends into, if it does.
    std::optional<NestedWalker> Pass(NestedWalker& walker) {
        LastFailure& last_failure = walker.last_failure;
        if (walker.Row().item == PassItem::HeldByThePass) TakeItemOfThePass(walker);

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
        return NestedWalker(walker.Row().next,
                            BorrowedOrHeld<ObjectRef>::Holding(std::move(argument).value()));
    }

    Outcome<ObjectRef> ListOf(const NestedWalker& walker) const {
        return steps_.NestedListOf(*walker.occurrence, walker.Row().list_owner);
    }

    // The one place where a pass takes the item at its index from the occurrence's list.
    // Both are taken afresh, never kept: a step acts on what the host gives at that moment.
    Outcome<ObjectRef> FreshItem(const NestedWalker& walker) const {
        return steps_.ItemOf(ListOf(walker), Level::Nested, walker.index);
    }

    // A pass that holds its item starts with none, so that a failed read never revisits the
    // previous item.
    void TakeItemOfThePass(NestedWalker& walker) const {
        walker.current_item = ObjectRef{};
        walker.current_item = FreshItem(walker);
        if (!walker.current_item) walker.last_failure.Record(walker.current_item.failure());
    }

    StepItem ItemForStep(const NestedWalker& walker) const {
        if (walker.Row().item == PassItem::HeldByThePass) {
            return StepItem::Borrowing(walker.current_item);
        }
        return StepItem::Holding(FreshItem(walker));
    }

    // The next walker's argument, which the descent step gets and holds until the invocation it
    // starts ends. The item itself is taken afresh, since that walker holds its argument.
    Outcome<ObjectRef> DescentArgument(const NestedWalker& walker) const {
        if (walker.Row().descent == Descent::WithTheItem) return FreshItem(walker);
        return steps_.AsTop(*ItemForStep(walker));
    }

    const WalkSteps& steps_;
};

}  // namespace

Status AssemblyWalk::WalkAssembly(const ObjectRef& assembly) {
    const WalkSteps steps(link_, convert_, update_);
    const auto count = steps.CountOf(steps.TopListOf(assembly), Level::Top);
    if (!count) return count.failure();
    for (std::int32_t index = 1; index <= count.value(); ++index) {
        // The list is taken afresh for each item and the document for each step, never kept:
        // a step acts on what the host gives at that moment.
        const auto item = steps.ItemOf(steps.TopListOf(assembly), Level::Top, index);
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
    NestedWalk(steps).Run(
        NestedWalker(Walker::OccurrenceChildren, BorrowedOrHeld<ObjectRef>::Borrowing(occurrence)));
}

}  // namespace tolvane::updater
