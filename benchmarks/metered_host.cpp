// The metering references. They stand where the COM client's references stand on Windows, so
// their own work counts as the program's; only the forwarded call itself is inside the host.
#include "benchmarks/metered_host.h"

#include <memory>
#include <string>
#include <vector>

#include "host/automation/value.h"
#include "sim/host_decorator.h"

namespace tolvane::bench {

namespace {

using automation::CallKind;
using automation::DispId;
using automation::DoubleArraySlot;
using automation::InterfaceId;
using automation::Object;
using automation::ObjectRef;
using automation::Outcome;
using automation::RunningObjects;
using automation::Value;

// The crossings into the host, one function each and nothing else in them, so that callgrind
// can leave the host's instructions out by toggling collection on these names.
namespace inside_host {

[[gnu::noinline]] Outcome<ObjectRef> Find(HostMeter& meter, RunningObjects& host,
                                          const std::string& class_name) {
    const HostCrossing crossing(meter, HostCall::Find);
    return host.Find(class_name);
}

[[gnu::noinline]] Outcome<Value> Invoke(HostMeter& meter, Object& object, DispId member,
                                        CallKind kind, const std::vector<Value>& arguments) {
    const HostCrossing crossing(meter, HostCall::Invoke);
    return object.Invoke(member, kind, arguments);
}

[[gnu::noinline]] Outcome<DispId> MemberId(HostMeter& meter, Object& object,
                                           const std::string& name) {
    const HostCrossing crossing(meter, HostCall::MemberId);
    return object.MemberId(name);
}

[[gnu::noinline]] Outcome<ObjectRef> QueryInterface(HostMeter& meter, Object& object,
                                                    const InterfaceId& iid) {
    const HostCrossing crossing(meter, HostCall::QueryInterface);
    return object.QueryInterface(iid);
}

[[gnu::noinline]] void Release(HostMeter& meter, ObjectRef& object) {
    const HostCrossing crossing(meter, HostCall::Release);
    object.reset();
}

[[gnu::noinline]] void Release(HostMeter& meter, DoubleArraySlot& array) {
    const HostCrossing crossing(meter, HostCall::ArrayRelease);
    array.reset();
}

}  // namespace inside_host

// The hooks of the metering references: every call and release through its crossing.
class Crossings {
public:
    explicit Crossings(HostMeter& meter) : meter_(meter) {}

    Outcome<ObjectRef> Find(RunningObjects& host, const std::string& class_name) {
        return inside_host::Find(meter_, host, class_name);
    }
    Outcome<Value> Invoke(Object& object, DispId member, CallKind kind,
                          const std::vector<Value>& arguments) {
        return inside_host::Invoke(meter_, object, member, kind, arguments);
    }
    Outcome<DispId> MemberId(Object& object, const std::string& name) {
        return inside_host::MemberId(meter_, object, name);
    }
    Outcome<ObjectRef> QueryInterface(Object& object, const InterfaceId& iid) {
        return inside_host::QueryInterface(meter_, object, iid);
    }
    void Release(ObjectRef& object) { inside_host::Release(meter_, object); }
    void Release(DoubleArraySlot& array) { inside_host::Release(meter_, array); }

private:
    HostMeter& meter_;
};

}  // namespace

std::unique_ptr<RunningObjects> MeteredHost(RunningObjects& host, HostMeter& meter) {
    return std::make_unique<sim::DecoratedHost<Crossings>>(host, Crossings(meter));
}

}  // namespace tolvane::bench
