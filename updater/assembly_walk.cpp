// The walk over every occurrence of the assembly, depth first, each list in index order.
// Top lists and the nested lists of top occurrences alternate below the first level.
#include <optional>
#include <vector>

#include "updater/module1.h"

namespace tolvane::updater {

using host::Level;

enum class Walker { OccurrenceChildren, NestedChildren };

// One invocation of WalkOccurrenceChildren or WalkNestedChildren, with its own state. Its
// argument is either the caller's (the first invocation) or what the descent step of its
// calling invocation obtained, which it then holds until it ends.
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

    Walker walker;
    const ObjectRef* borrowed = nullptr;  // the caller's argument, which the caller holds
    ObjectRef held;                       // what the calling descent step obtained
    LastFailure last_failure;
    std::int16_t count = 0;
    std::int32_t index = 1;
    ObjectRef current_item;  // WalkNestedChildren only

private:
    explicit NestedWalker(Walker kind) : walker(kind) {}
};

namespace {

constexpr std::int32_t kPartKind = 1;
constexpr std::int32_t kSheetMetalKind = 4;

// A model document is a part or a sheet-metal part; an empty kind is neither.
Outcome<bool> IsModelKind(const Value& kind, const automation::Conversions& convert) {
    auto is_part = convert.EqualsNumber(kind, kPartKind);
    if (!is_part || is_part.value()) return is_part;
    return convert.EqualsNumber(kind, kSheetMetalKind);
}

// One pass of a nested walker over the item at one index. A failed step is recorded and the
// pass goes on; a kind or model test that fails leaves the update out, a children test that
// fails still leads to the descent. Gives the argument of the walker it descends
// into, if it does.
template <typename ReadKind, typename Update, typename ReadHasChildren, typename Descend>
std::optional<ObjectRef> NestedPass(LastFailure& last_failure,
                                    const automation::Conversions& convert, ReadKind read_kind,
                                    Update update, ReadHasChildren reports_children,
                                    Descend descend) {
    Value kind;  // empty in every pass: a failed read never reuses an earlier item's kind
    last_failure.SetFrom(kind, read_kind());
    bool is_model_document = false;
    last_failure.SetFrom(is_model_document, IsModelKind(kind, convert));
    if (is_model_document) last_failure.Record(update());
    bool has_children = true;
    last_failure.SetFrom(has_children, reports_children());
    if (!has_children) return std::nullopt;
    auto argument = descend();
    if (!argument) {
        last_failure.Record(argument.failure());
        return std::nullopt;
    }
    return std::move(argument).value();
}

}  // namespace

Outcome<std::int16_t> Module1::CountOf(const Outcome<ObjectRef>& list, Level list_level) {
    if (!list) return list.failure();
    const auto count = link_.ListCount(list.value(), list_level);
    if (!count) return count.failure();
    const auto convert = Convert();
    const auto count32 = convert.ToInt32(count.value());
    if (!count32) return count32.failure();
    return convert.ToInt16(count32.value());
}

Outcome<ObjectRef> Module1::ItemOf(const Outcome<ObjectRef>& list, Level list_level,
                                   std::int32_t index) {
    if (!list) return list.failure();
    // The index never exceeds a count that fitted in 16 bits.
    return link_.ListItem(list.value(), list_level, static_cast<std::int16_t>(index));
}

Outcome<ObjectRef> Module1::DocumentOf(const Outcome<ObjectRef>& item, Level item_level) {
    if (!item) return item.failure();
    return link_.ItemDocument(item.value(), item_level);
}

Outcome<Value> Module1::KindOf(const Outcome<ObjectRef>& document) {
    if (!document) return document.failure();
    return link_.DocumentKind(document.value());
}

Outcome<bool> Module1::ReportsChildren(const Outcome<Value>& has_children) {
    if (!has_children) return has_children.failure();
    return Convert().ToBoolean(has_children.value());
}

Status Module1::UpdateDocumentOf(const Outcome<ObjectRef>& document) {
    if (!document) return document.failure();
    UpdateDocumentProperties(document.value());
    return {};
}

Status Module1::WalkAssembly(const ObjectRef& assembly) {
    const auto count = CountOf(link_.TopList(assembly), Level::Top);
    if (!count) return count.failure();
    for (std::int32_t index = 1; index <= count.value(); ++index) {
        const auto item = ItemOf(link_.TopList(assembly), Level::Top, index);
        if (!item) return item.failure();
        const auto kind = KindOf(link_.ItemDocument(item.value(), Level::Top));
        if (!kind) return kind.failure();
        const auto is_model = IsModelKind(kind.value(), Convert());
        if (!is_model) return is_model.failure();
        if (is_model.value()) {
            auto updated = UpdateDocumentOf(link_.ItemDocument(item.value(), Level::Top));
            if (!updated) return updated;
        }
        const auto has_children = ReportsChildren(link_.ItemHasChildren(item.value(), Level::Top));
        if (!has_children) return has_children.failure();
        if (has_children.value()) WalkOccurrenceChildren(item.value());
    }
    return {};
}

void Module1::WalkOccurrenceChildren(const ObjectRef& occurrence) {
    WalkNested(NestedWalker::Borrowing(Walker::OccurrenceChildren, occurrence));
}

void Module1::WalkNestedChildren(const ObjectRef& occurrence) {
    WalkNested(NestedWalker::Borrowing(Walker::NestedChildren, occurrence));
}

// The innermost invocation runs its next pass; one whose index has passed its count ends and
// hands back to its calling invocation, which goes on with its index advance.
void Module1::WalkNested(NestedWalker first) {
    std::vector<NestedWalker> invocations;
    invocations.push_back(std::move(first));
    StartLoop(invocations.back());
    while (!invocations.empty()) {
        NestedWalker& walker = invocations.back();
        if (walker.index > walker.count) {
            invocations.pop_back();
            continue;
        }
        auto child = walker.walker == Walker::OccurrenceChildren ? OccurrenceChildrenPass(walker)
                                                                 : NestedChildrenPass(walker);
        ++walker.index;  // the index advance, which nothing the descent does can change
        if (child) {
            invocations.push_back(std::move(*child));
            StartLoop(invocations.back());
        }
    }
}

// A loop that cannot start visits nothing: its count stays 0.
void Module1::StartLoop(NestedWalker& walker) {
    const Level level = walker.walker == Walker::OccurrenceChildren ? Level::Top : Level::Nested;
    const auto count = CountOf(link_.NestedList(walker.Occurrence(), level), Level::Nested);
    walker.last_failure.SetFrom(walker.count, count);
}

// Takes every item afresh from the occurrence's nested list, in each step of the pass.
std::optional<NestedWalker> Module1::OccurrenceChildrenPass(NestedWalker& walker) {
    const ObjectRef& occurrence = walker.Occurrence();
    const auto fresh_item = [&] {
        return ItemOf(link_.NestedList(occurrence, Level::Top), Level::Nested, walker.index);
    };
    auto descent = NestedPass(
        walker.last_failure, Convert(),
        [&] { return KindOf(DocumentOf(fresh_item(), Level::Nested)); },
        [&] { return UpdateDocumentOf(DocumentOf(fresh_item(), Level::Nested)); },
        [&]() -> Outcome<bool> {
            const auto item = fresh_item();
            if (!item) return item.failure();
            return ReportsChildren(link_.ItemHasChildren(item.value(), Level::Nested));
        },
        fresh_item);
    if (!descent) return std::nullopt;
    return NestedWalker::Holding(Walker::NestedChildren, std::move(*descent));
}

// Holds each item for the length of its pass.
std::optional<NestedWalker> Module1::NestedChildrenPass(NestedWalker& walker) {
    ObjectRef& item = walker.current_item;
    item.reset();  // none in every pass: a failed read never revisits the previous item
    walker.last_failure.SetFrom(item, ItemOf(link_.NestedList(walker.Occurrence(), Level::Nested),
                                             Level::Nested, walker.index));
    auto descent = NestedPass(
        walker.last_failure, Convert(),
        [&] { return KindOf(link_.ItemDocument(item, Level::Nested)); },
        [&] { return UpdateDocumentOf(link_.ItemDocument(item, Level::Nested)); },
        [&] { return ReportsChildren(link_.ItemHasChildren(item, Level::Nested)); },
        [&] { return link_.NestedAsTop(item); });
    if (!descent) return std::nullopt;
    return NestedWalker::Holding(Walker::OccurrenceChildren, std::move(*descent));
}

}  // namespace tolvane::updater
