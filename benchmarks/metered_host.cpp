// The metering references. They stand where the COM client's references stand on Windows, so
// their own work counts as the program's; only the forwarded call itself is inside the host.
#include "benchmarks/metered_host.h"

#include <memory>
#include <utility>
#include <vector>

#include "host/automation/value.h"

namespace tolvane::bench {

namespace {

using automation::CallKind;
using automation::DispId;
using automation::DoubleArraySlot;
using automation::HostArray;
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

// Stands for one reference of the host's: holds it, and releases it inside the host.
template <typename Interface>
class MeteredReference : public Interface {
public:
    MeteredReference(std::unique_ptr<Interface> host_reference, HostMeter& meter)
        : host_reference_(std::move(host_reference)), meter_(meter) {}
    ~MeteredReference() override { inside_host::Release(meter_, host_reference_); }
    MeteredReference(const MeteredReference&) = delete;
    MeteredReference& operator=(const MeteredReference&) = delete;

protected:
    Interface& HostReference() const { return *host_reference_; }
    HostMeter& Meter() const { return meter_; }

private:
    std::unique_ptr<Interface> host_reference_;
    HostMeter& meter_;
};

class MeteredArray final : public MeteredReference<HostArray> {
public:
    using MeteredReference::MeteredReference;

    std::size_t size() const override { return HostReference().size(); }
};

// The host's reference, metered; an empty reference stays empty.
ObjectRef Metered(ObjectRef host_object, HostMeter& meter);

Outcome<ObjectRef> Metered(Outcome<ObjectRef> result, HostMeter& meter) {
    if (!result) return result;
    return Metered(std::move(result).value(), meter);
}

// The arrays the host placed in the caller's slots, which are empty on entry to every call.
void MeterArrays(const std::vector<Value>& arguments, HostMeter& meter) {
    for (const Value& argument : arguments) {
        if (!argument.holds<DoubleArraySlot*>()) continue;
        DoubleArraySlot& slot = *argument.as<DoubleArraySlot*>();
        if (slot) slot = std::make_unique<MeteredArray>(std::move(slot), meter);
    }
}

class MeteredObject final : public MeteredReference<Object> {
public:
    using MeteredReference::MeteredReference;

    Outcome<Value> Invoke(DispId member, CallKind kind,
                          const std::vector<Value>& arguments) override {
        auto result = inside_host::Invoke(Meter(), HostReference(), member, kind, arguments);
        MeterArrays(arguments, Meter());
        if (result && result.value().holds<ObjectRef>()) {
            ObjectRef& object = result.value().as<ObjectRef>();
            object = Metered(std::move(object), Meter());
        }
        return result;
    }

    Outcome<DispId> MemberId(const std::string& name) override {
        return inside_host::MemberId(Meter(), HostReference(), name);
    }

    Outcome<ObjectRef> QueryInterface(const InterfaceId& iid) override {
        return Metered(inside_host::QueryInterface(Meter(), HostReference(), iid), Meter());
    }
};

ObjectRef Metered(ObjectRef host_object, HostMeter& meter) {
    if (!host_object) return host_object;
    return std::make_unique<MeteredObject>(std::move(host_object), meter);
}

}  // namespace

Outcome<ObjectRef> MeteredRunningObjects::Find(const std::string& class_name) {
    return Metered(inside_host::Find(meter_, host_, class_name), meter_);
}

}  // namespace tolvane::bench
