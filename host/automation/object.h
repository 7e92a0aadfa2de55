// A host object reached by late-bound automation: calls by dispatch id, member ids by name and
// interface queries. Each platform supplies its own: COM on Windows, the simulator elsewhere.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "host/automation/failure.h"
#include "host/automation/interface_id.h"

namespace tolvane::automation {

class Object;
class Value;  // value.h; include that header to make calls

// An owned reference to a host object; destroying it releases the host reference, exactly once.
using ObjectRef = std::unique_ptr<Object>;

using DispId = std::int32_t;

// How a member is called, with the values of the automation dispatch flags.
enum class CallKind : std::uint16_t { Method = 1, PropertyGet = 2, MethodOrPropertyGet = 3 };

class Object {
public:
    virtual ~Object() = default;  // releases the host reference

    // Calls a member. The arguments stand in parameter order, the first parameter first.
    virtual Outcome<Value> Invoke(DispId member, CallKind kind,
                                  const std::vector<Value>& arguments) = 0;
    virtual Outcome<DispId> MemberId(const std::string& name) = 0;
    // A new reference to the same host object, as the interface asked for.
    virtual Outcome<ObjectRef> QueryInterface(const InterfaceId& iid) = 0;
};

// Finds an object that is already running under a class name; never starts one.
class RunningObjects {
public:
    virtual ~RunningObjects() = default;
    virtual Outcome<ObjectRef> Find(const std::string& class_name) = 0;
};

}  // namespace tolvane::automation
