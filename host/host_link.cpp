/*
 * Turns each question put to the CAD-style host into one late-bound call and hands back a value,
 * an object reference or a failure that already carries its wording. Calls go out by fixed
 * dispatch id where the target was queried for a known interface, and by name on documents, which
 * are kept untyped. Object results then pass through `Untyped` or `Typed`, which let an earlier
 * failure through unchanged, so it is described once, where it arises. Callers start with
 * `AttachHost` and walk down from application to assembly, lists and occurrences, passing along
 * the level that each reference was obtained at.
 */
#include "host/host_link.h"

#include "host/automation/failure_numbers.h"
#include "host/automation/host_text.h"
#include "host/interface_ids.h"

namespace tolvane::host {

using automation::CallKind;
using automation::DispId;
using automation::Failure;
using automation::InterfaceId;
using automation::VarType;
namespace failure_numbers = automation::failure_numbers;

namespace {
// The two levels are reached through different interfaces with their own dispatch ids, so the
// level passed must match how the reference was obtained; otherwise the id may reach another
// member or none.
DispId ByLevel(Level level, DispId top, DispId nested) {
    return level == Level::Top ? top : nested;
}

// The reading and computing calls: their own results are of no use, whatever their type.
Status ResultDiscarded(const Outcome<Value>& result) {
    if (!result) return result.failure();
    return {};
}

// How a host that declares `Models` as a collection without parameters refuses an index.
bool RefusesIndex(const Failure& failure) {
    // Other failures, such as an empty reference, say nothing about the index, so they must not
    // set off a second attempt.
    switch (failure.number) {
        case failure_numbers::kBadParameterCount:
        case failure_numbers::kNotACollection:
        case failure_numbers::kMemberNotFound:
            return true;
        default:
            return false;
    }
}

std::vector<Value> FirstIndex() {
    std::vector<Value> arguments;
    // The explicit width matters: a bare 1 would be an int and travel under another type code than
    // the 16-bit one.
    arguments.emplace_back(std::int16_t{1});
    return arguments;
}
}  // namespace

// The host's own description is kept as a shown text: every notice that shows it then fits.
Failure HostLink::Described(Failure failure) const {
    if (failure.reported_by_host) {
        failure.description = automation::ShownHostText(failure.description);
    }
    return wording_.Describe(std::move(failure));
}

Outcome<Value> HostLink::Call(const ObjectRef& target, DispId member,
                              const std::vector<Value>& arguments) {
    if (!target) return Described({failure_numbers::kEmptyReference, {}});
    // The combined kind lets the same path reach a member whether the host exposes it as a method
    // or as a readable property.
    auto result = target->Invoke(member, CallKind::MethodOrPropertyGet, arguments);
    if (!result) return Described(result.failure());
    return result;
}

Outcome<Value> HostLink::CallByName(const ObjectRef& target, const std::string& name,
                                    const std::vector<Value>& arguments) {
    if (!target) return Described({failure_numbers::kEmptyReference, {}});
    const auto member = target->MemberId(name);
    if (!member) return Described(member.failure());
    return Call(target, member.value(), arguments);
}

Outcome<ObjectRef> HostLink::Untyped(Outcome<Value> result) {
    if (!result) return result.failure();
    Value& value = result.value();
    // An object value with an empty reference passes as a success; a number, a text or an empty
    // value is a type mismatch.
    if (value.type() != VarType::Object) return Described({failure_numbers::kTypeMismatch, {}});
    return std::move(value.as<ObjectRef>());
}

Outcome<ObjectRef> HostLink::Typed(Outcome<Value> result, const InterfaceId& iid) {
    auto object = Untyped(std::move(result));
    // An empty reference cannot be queried, so it is returned as it is, still a success; a later
    // `Call` on it fails with kEmptyReference.
    if (!object || !object.value()) return object;
    auto typed = object.value()->QueryInterface(iid);
    if (!typed) return Described(typed.failure());
    return typed;
}

Outcome<ObjectRef> HostLink::AttachHost() {
    auto running = running_objects_.Find(kHostClassName);
    if (!running) return Described(running.failure());
    // The found object is wrapped in a Value only so that it takes the same interface query as a
    // call's result.
    return Typed(Value(std::move(running.value())), interface_ids::kApplication);
}

Outcome<Value> HostLink::ActiveKind(const ObjectRef& application) {
    return Call(application, members::kActiveKind);
}

Outcome<ObjectRef> HostLink::ActiveAssembly(const ObjectRef& application) {
    return Typed(Call(application, members::kActiveAssembly), interface_ids::kAssemblyDocument);
}

Outcome<ObjectRef> HostLink::TopList(const ObjectRef& assembly) {
    return Typed(Call(assembly, members::kTopList), interface_ids::kOccurrences);
}

Outcome<ObjectRef> HostLink::NestedList(const ObjectRef& occurrence, Level occurrence_level) {
    const DispId member = ByLevel(occurrence_level, members::kTopOccurrenceNestedList,
                                  members::kNestedOccurrenceNestedList);
    // The list is nested whichever level the occurrence has, so its count and items must be asked
    // for with the nested level.
    return Typed(Call(occurrence, member), interface_ids::kSubOccurrences);
}

Outcome<Value> HostLink::ListCount(const ObjectRef& list, Level list_level) {
    const DispId member = ByLevel(list_level, members::kTopListCount, members::kNestedListCount);
    return Call(list, member);
}

Outcome<ObjectRef> HostLink::ListItem(const ObjectRef& list, Level list_level, std::int16_t index) {
    const InterfaceId& iid =
        list_level == Level::Top ? interface_ids::kOccurrence : interface_ids::kSubOccurrence;
    std::vector<Value> arguments;
    arguments.emplace_back(index);
    // Both levels share the member id for an item; only the interface asked of the result differs.
    return Typed(Call(list, members::kListItem, arguments), iid);
}

Outcome<ObjectRef> HostLink::ItemDocument(const ObjectRef& occurrence, Level occurrence_level) {
    const DispId member =
        ByLevel(occurrence_level, members::kTopItemDocument, members::kNestedItemDocument);
    // No interface is asked for because the document's members are looked up by name, which needs
    // no fixed ids.
    return Untyped(Call(occurrence, member));
}

Outcome<Value> HostLink::ItemHasChildren(const ObjectRef& occurrence, Level occurrence_level) {
    const DispId member =
        ByLevel(occurrence_level, members::kTopItemHasChildren, members::kNestedItemHasChildren);
    return Call(occurrence, member);
}

// Dispatch id 0, or, from a host whose nested occurrence has no member 0, `ThisAsOccurrence`
// by name. When both fail, the first failure is the one reported.
Outcome<ObjectRef> HostLink::NestedAsTop(const ObjectRef& nested_occurrence) {
    auto by_id = Call(nested_occurrence, members::kNestedAsTop);
    // Only a missing member leads to the lookup by name. Success and other failures end here, and
    // `by_id` is moved from only on this returning path, so its failure is still intact below.
    if (by_id || by_id.failure().number != failure_numbers::kMemberNotFound) {
        return Typed(std::move(by_id), interface_ids::kOccurrence);
    }
    auto by_name = CallByName(nested_occurrence, members::kNestedAsTopByName);
    if (!by_name) return by_id.failure();
    return Typed(std::move(by_name), interface_ids::kOccurrence);
}

Outcome<Value> HostLink::DocumentKind(const ObjectRef& document) {
    return CallByName(document, members::kDocumentKind);
}

Outcome<std::string> HostLink::DocumentName(const ObjectRef& document) {
    auto name = CallByName(document, members::kDocumentName);
    if (!name) return name.failure();
    switch (name.value().type()) {
        case VarType::Text:
            return automation::ShownHostText(name.value().as<std::string>());
        case VarType::Empty:
            // A document without a name is a valid answer and gives an empty text, not a failure.
            return std::string();
        default:
            return Described({failure_numbers::kTypeMismatch, {}});
    }
}

// `Models(1)`, or, from a host that takes no index there, item 1 of the `Models` collection.
// When both fail, the first failure is the one reported.
Outcome<ObjectRef> HostLink::FirstModel(const ObjectRef& document) {
    auto indexed = CallByName(document, members::kModels, FirstIndex());
    // If `Models(1)` fails with kBadParameterCount, `Models` is read without arguments and its
    // default member is called with 1; if it fails with another number, such as kTypeMismatch,
    // `Typed` passes that failure on at once.
    if (indexed || !RefusesIndex(indexed.failure())) {
        return Typed(std::move(indexed), interface_ids::kModel);
    }
    const auto models = Untyped(CallByName(document, members::kModels));
    if (!models) return indexed.failure();
    // An empty collection reference also ends in the first failure, since `Call` refuses it.
    auto item = Call(models.value(), members::kDefaultMember, FirstIndex());
    if (!item) return indexed.failure();
    return Typed(std::move(item), interface_ids::kModel);
}

Status HostLink::ReadStoredProperties(const ObjectRef& model, const std::vector<Value>& arguments) {
    // With the return value dropped, figures can reach the caller only through by-reference
    // entries in `arguments`, whose variables must outlive the call.
    return ResultDiscarded(Call(model, members::kReadStoredProperties, arguments));
}

Status HostLink::ComputeProperties(const ObjectRef& model, const std::vector<Value>& arguments) {
    return ResultDiscarded(Call(model, members::kComputeProperties, arguments));
}

Status HostLink::GetUserPhysicalProperties(const ObjectRef& document,
                                           const std::vector<Value>& arguments) {
    return ResultDiscarded(CallByName(document, members::kGetUserPhysicalProperties, arguments));
}

}  // namespace tolvane::host
