// The host seen through hooks: the running-object lookup hands out references that forward to
// the host's objects, and every reference or array the host gives back through them is wrapped
// in turn, so that every call and every release of the run passes through the hooks. The tools'
// budget of calls and the benchmarks' meter are such hooks.
#pragma once

#include <concepts>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "host/automation/interface_id.h"
#include "host/automation/object.h"
#include "host/automation/value.h"

namespace tolvane::sim {

// A small copyable value, handed to every wrapped reference, that makes each call or release
// of the host's itself: whatever it does before and after, it forwards the call to the host's
// object and gives back what the host gave.
template <typename Hooks>
concept HostHooks = std::copy_constructible<Hooks> &&
    requires(Hooks hooks, automation::RunningObjects& host, automation::Object& object,
             const std::string& name, automation::DispId member, automation::CallKind kind,
             const std::vector<automation::Value>& arguments, const automation::InterfaceId& iid,
             automation::ObjectRef& reference, automation::DoubleArraySlot& array) {
    { hooks.Find(host, name) } -> std::same_as<automation::Outcome<automation::ObjectRef>>;
    {
        hooks.Invoke(object, member, kind, arguments)
        } -> std::same_as<automation::Outcome<automation::Value>>;
    { hooks.MemberId(object, name) } -> std::same_as<automation::Outcome<automation::DispId>>;
    {
        hooks.QueryInterface(object, iid)
        } -> std::same_as<automation::Outcome<automation::ObjectRef>>;
    hooks.Release(reference);  // destroys the host's reference
    hooks.Release(array);      // destroys the host's array
};

namespace decorated {

// Stands for one reference of the host's: holds it, and releases it through the hooks.
template <typename Interface, HostHooks Hooks>
class Reference : public Interface {
public:
    Reference(std::unique_ptr<Interface> host_reference, Hooks hooks)
        : host_reference_(std::move(host_reference)), hooks_(std::move(hooks)) {}
    ~Reference() override { hooks_.Release(host_reference_); }
    Reference(const Reference&) = delete;
    Reference& operator=(const Reference&) = delete;

protected:
    Interface& HostReference() const { return *host_reference_; }
    Hooks& CallHooks() { return hooks_; }

private:
    std::unique_ptr<Interface> host_reference_;
    Hooks hooks_;
};

template <HostHooks Hooks>
class Array final : public Reference<automation::HostArray, Hooks> {
public:
    using Reference<automation::HostArray, Hooks>::Reference;

    std::size_t size() const override { return this->HostReference().size(); }
};

template <HostHooks Hooks>
class Object;

// The host's reference, wrapped; an empty reference stays empty.
template <HostHooks Hooks>
automation::ObjectRef Wrapped(automation::ObjectRef host_object, Hooks hooks) {
    if (!host_object) return host_object;
    return std::make_unique<Object<Hooks>>(std::move(host_object), hooks);
}

template <HostHooks Hooks>
automation::Outcome<automation::ObjectRef> Wrapped(
    automation::Outcome<automation::ObjectRef> result, Hooks hooks) {
    if (!result) return result;
    return Wrapped(std::move(result).value(), hooks);
}

// The arrays the host placed in the caller's slots, which are empty on entry to every call.
template <HostHooks Hooks>
void WrapArrays(const std::vector<automation::Value>& arguments, Hooks hooks) {
    for (const automation::Value& argument : arguments) {
        if (!argument.holds<automation::DoubleArraySlot*>()) continue;
        automation::DoubleArraySlot& slot = *argument.as<automation::DoubleArraySlot*>();
        if (slot) slot = std::make_unique<Array<Hooks>>(std::move(slot), hooks);
    }
}

template <HostHooks Hooks>
class Object final : public Reference<automation::Object, Hooks> {
public:
    using Reference<automation::Object, Hooks>::Reference;

    automation::Outcome<automation::Value> Invoke(
        automation::DispId member, automation::CallKind kind,
        const std::vector<automation::Value>& arguments) override {
        auto result = this->CallHooks().Invoke(this->HostReference(), member, kind, arguments);
        WrapArrays(arguments, this->CallHooks());
        if (result && result.value().template holds<automation::ObjectRef>()) {
            automation::ObjectRef& object = result.value().template as<automation::ObjectRef>();
            object = Wrapped(std::move(object), this->CallHooks());
        }
        return result;
    }

    automation::Outcome<automation::DispId> MemberId(const std::string& name) override {
        return this->CallHooks().MemberId(this->HostReference(), name);
    }

    automation::Outcome<automation::ObjectRef> QueryInterface(
        const automation::InterfaceId& iid) override {
        Hooks hooks = this->CallHooks();
        return Wrapped(hooks.QueryInterface(this->HostReference(), iid), hooks);
    }
};

}  // namespace decorated

template <HostHooks Hooks>
class DecoratedHost : public automation::RunningObjects {
public:
    DecoratedHost(automation::RunningObjects& host, Hooks hooks)
        : host_(host), hooks_(std::move(hooks)) {}

    automation::Outcome<automation::ObjectRef> Find(const std::string& class_name) override {
        return decorated::Wrapped(hooks_.Find(host_, class_name), hooks_);
    }

private:
    automation::RunningObjects& host_;
    Hooks hooks_;
};

}  // namespace tolvane::sim
