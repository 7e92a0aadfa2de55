// The host link: every host operation the program uses, with its member, arguments and the
// interface its result is taken as. Each operation yields its result or a described failure.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "host/automation/failure.h"
#include "host/automation/object.h"
#include "host/automation/value.h"
#include "host/automation/wording.h"
#include "host/host_members.h"

namespace tolvane::host {

using automation::ObjectRef;
using automation::Outcome;
using automation::Status;
using automation::Value;

class HostLink {
public:
    HostLink(automation::RunningObjects& running_objects, const automation::Wording& wording)
        : running_objects_(running_objects), wording_(wording) {}

    Outcome<ObjectRef> AttachHost();
    Outcome<Value> ActiveKind(const ObjectRef& application);
    Outcome<ObjectRef> ActiveAssembly(const ObjectRef& application);
    Outcome<ObjectRef> TopList(const ObjectRef& assembly);
    Outcome<ObjectRef> NestedList(const ObjectRef& occurrence, Level occurrence_level);
    Outcome<Value> ListCount(const ObjectRef& list, Level list_level);
    Outcome<ObjectRef> ListItem(const ObjectRef& list, Level list_level, std::int16_t index);
    Outcome<ObjectRef> ItemDocument(const ObjectRef& occurrence, Level occurrence_level);
    Outcome<Value> ItemHasChildren(const ObjectRef& occurrence, Level occurrence_level);
    Outcome<ObjectRef> NestedAsTop(const ObjectRef& nested_occurrence);
    Outcome<Value> DocumentKind(const ObjectRef& document);
    // The name as shown: within the bounds of a host's text, NUL made visible.
    Outcome<std::string> DocumentName(const ObjectRef& document);
    Outcome<ObjectRef> FirstModel(const ObjectRef& document);
    // The reading and computing calls take the caller's own by-reference variables.
    Status ReadStoredProperties(const ObjectRef& model, const std::vector<Value>& arguments);
    Status ComputeProperties(const ObjectRef& model, const std::vector<Value>& arguments);
    Status GetUserPhysicalProperties(const ObjectRef& document,
                                     const std::vector<Value>& arguments);

private:
    // Every call is sent as a method call or property get, whichever the host declared.
    Outcome<Value> Call(const ObjectRef& target, automation::DispId member,
                        const std::vector<Value>& arguments = {});
    Outcome<Value> CallByName(const ObjectRef& target, const std::string& name,
                              const std::vector<Value>& arguments = {});
    // The result as a reference of the interface given; an empty reference stays empty.
    Outcome<ObjectRef> Typed(Outcome<Value> result, const automation::InterfaceId& iid);
    Outcome<ObjectRef> Untyped(Outcome<Value> result);
    // Our wording for a failure without a description; the host's own description as shown.
    automation::Failure Described(automation::Failure failure) const;

    automation::RunningObjects& running_objects_;
    const automation::Wording& wording_;
};

}  // namespace tolvane::host
