// The walk over every occurrence of the assembly, depth first, each list in index order.
// Top lists and the nested lists of top occurrences alternate below the first level.
#include "updater/module1.h"

namespace tolvane::updater {

using host::Level;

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
// fails still leads to the descent.
template <typename ReadKind, typename Update, typename ReadHasChildren, typename Descend>
void NestedPass(LastFailure& last_failure, const automation::Conversions& convert,
                ReadKind read_kind, Update update, ReadHasChildren reports_children,
                Descend descend) {
    Value kind;  // empty in every pass: a failed read never reuses an earlier item's kind
    last_failure.SetFrom(kind, read_kind());
    bool is_model_document = false;
    last_failure.SetFrom(is_model_document, IsModelKind(kind, convert));
    if (is_model_document) last_failure.Record(update());
    bool has_children = true;
    last_failure.SetFrom(has_children, reports_children());
    if (has_children) last_failure.Record(descend());
}

}  // namespace

Outcome<std::int16_t> Module1::CountOf(Outcome<ObjectRef> list, Level list_level) {
    if (!list) return list.failure();
    const auto count = link_.ListCount(list.value(), list_level);
    if (!count) return count.failure();
    const auto convert = Convert();
    const auto count32 = convert.ToInt32(count.value());
    if (!count32) return count32.failure();
    return convert.ToInt16(count32.value());
}

Outcome<ObjectRef> Module1::ItemOf(Outcome<ObjectRef> list, Level list_level, std::int32_t index) {
    if (!list) return list.failure();
    // The index never exceeds a count that fitted in 16 bits.
    return link_.ListItem(list.value(), list_level, static_cast<std::int16_t>(index));
}

Outcome<ObjectRef> Module1::DocumentOf(Outcome<ObjectRef> item, Level item_level) {
    if (!item) return item.failure();
    return link_.ItemDocument(item.value(), item_level);
}

Outcome<Value> Module1::KindOf(Outcome<ObjectRef> document) {
    if (!document) return document.failure();
    return link_.DocumentKind(document.value());
}

Outcome<bool> Module1::ReportsChildren(Outcome<Value> has_children) {
    if (!has_children) return has_children.failure();
    return Convert().ToBoolean(has_children.value());
}

Status Module1::UpdateDocumentOf(Outcome<ObjectRef> document) {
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

// Takes every item afresh from the occurrence's nested list, in each step of the pass.
void Module1::WalkOccurrenceChildren(const ObjectRef& occurrence) {
    LastFailure last_failure;
    const auto count = CountOf(link_.NestedList(occurrence, Level::Top), Level::Nested);
    if (!count) {
        last_failure.Record(count.failure());
        return;
    }
    for (std::int32_t index = 1; index <= count.value(); ++index) {
        const auto fresh_item = [&] {
            return ItemOf(link_.NestedList(occurrence, Level::Top), Level::Nested, index);
        };
        NestedPass(
            last_failure, Convert(),
            [&] { return KindOf(DocumentOf(fresh_item(), Level::Nested)); },
            [&] { return UpdateDocumentOf(DocumentOf(fresh_item(), Level::Nested)); },
            [&]() -> Outcome<bool> {
                const auto item = fresh_item();
                if (!item) return item.failure();
                return ReportsChildren(link_.ItemHasChildren(item.value(), Level::Nested));
            },
            [&]() -> Status {
                const auto item = fresh_item();
                if (!item) return item.failure();
                WalkNestedChildren(item.value());
                return {};
            });
    }
}

// Holds each item for the length of its pass.
void Module1::WalkNestedChildren(const ObjectRef& occurrence) {
    LastFailure last_failure;
    const auto count = CountOf(link_.NestedList(occurrence, Level::Nested), Level::Nested);
    if (!count) {
        last_failure.Record(count.failure());
        return;
    }
    for (std::int32_t index = 1; index <= count.value(); ++index) {
        ObjectRef item;  // none in every pass: a failed read never revisits the previous item
        last_failure.SetFrom(
            item, ItemOf(link_.NestedList(occurrence, Level::Nested), Level::Nested, index));
        NestedPass(
            last_failure, Convert(),
            [&] { return KindOf(link_.ItemDocument(item, Level::Nested)); },
            [&] { return UpdateDocumentOf(link_.ItemDocument(item, Level::Nested)); },
            [&] { return ReportsChildren(link_.ItemHasChildren(item, Level::Nested)); },
            [&]() -> Status {
                const auto as_top = link_.NestedAsTop(item);
                if (!as_top) return as_top.failure();
                WalkOccurrenceChildren(as_top.value());
                return {};
            });
    }
}

}  // namespace tolvane::updater
