/*
 * Charges each lookup, invocation, member id query and interface query to one shared counter
 * before forwarding it to the host. With a budget of 2, two calls go through and the third throws
 * CallBudget::Spent without reaching the host.
 */
#include "tools/tolvane-sim/call_budget.h"

namespace tolvane::tools {

using automation::CallKind;
using automation::DispId;
using automation::InterfaceId;
using automation::Object;
using automation::ObjectRef;
using automation::Outcome;
using automation::Value;

// The counter sits behind a shared pointer, so copies of this object draw on the same budget.
CallSpending::CallSpending(std::size_t calls) : calls_left_(std::make_shared<std::size_t>(calls)) {}

Outcome<ObjectRef> CallSpending::Find(automation::RunningObjects& host,
                                      const std::string& class_name) {
    Spend();
    return host.Find(class_name);
}

Outcome<Value> CallSpending::Invoke(Object& object, DispId member, CallKind kind,
                                    const std::vector<Value>& arguments) {
    Spend();
    return object.Invoke(member, kind, arguments);
}

Outcome<DispId> CallSpending::MemberId(Object& object, const std::string& name) {
    Spend();
    return object.MemberId(name);
}

Outcome<ObjectRef> CallSpending::QueryInterface(Object& object, const InterfaceId& iid) {
    Spend();
    return object.QueryInterface(iid);
}

void CallSpending::Spend() {
    // Tested before the decrement, since an unsigned counter at zero would wrap round to a huge
    // budget.
    if (*calls_left_ == 0) throw CallBudget::Spent{};
    --*calls_left_;
}

}  // namespace tolvane::tools
