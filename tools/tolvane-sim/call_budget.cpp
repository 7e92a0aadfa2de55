/*
 * Counts Find, Invoke, MemberId and QueryInterface calls down on one shared counter. Find hands
 * out the first wrapped object, and each wrapped object wraps the references its own calls return,
 * so the counter follows the program through the host's objects. They share its ownership, so it
 * stays valid even if an object outlives the CallBudget.
 */
#include "tools/tolvane-sim/call_budget.h"

#include <utility>
#include <vector>

namespace tolvane::tools {

using automation::CallKind;
using automation::DispId;
using automation::InterfaceId;
using automation::ObjectRef;
using automation::Outcome;
using automation::Value;

namespace {

// With a budget of 2, two calls bring the counter to 1 and 0, and the third throws before it
// reaches the host. Testing first also keeps the unsigned counter from wrapping round.
void Spend(std::size_t& calls_left) {
    if (calls_left == 0) throw CallBudget::Spent{};
    --calls_left;
}

// Every object reference the host hands out is wrapped in turn, so that no call escapes the
// budget.
class BudgetedObject final : public automation::Object {
public:
    BudgetedObject(ObjectRef object, std::shared_ptr<std::size_t> calls_left)
        : object_(std::move(object)), calls_left_(std::move(calls_left)) {}

    // An empty reference stays empty, so callers can still test for it.
    static void Wrap(ObjectRef& object, const std::shared_ptr<std::size_t>& calls_left) {
        if (object) object = std::make_unique<BudgetedObject>(std::move(object), calls_left);
    }

    Outcome<Value> Invoke(DispId member, CallKind kind,
                          const std::vector<Value>& arguments) override {
        Spend(*calls_left_);
        auto result = object_->Invoke(member, kind, arguments);
        // Failures and plain values pass through unchanged; a reference is replaced inside the
        // result itself.
        if (result && result.value().holds<ObjectRef>()) {
            Wrap(result.value().as<ObjectRef>(), calls_left_);
        }
        return result;
    }

    Outcome<DispId> MemberId(const std::string& name) override {
        Spend(*calls_left_);
        return object_->MemberId(name);
    }

    Outcome<ObjectRef> QueryInterface(const InterfaceId& iid) override {
        Spend(*calls_left_);
        auto reference = object_->QueryInterface(iid);
        if (reference) Wrap(reference.value(), calls_left_);
        return reference;
    }

private:
    ObjectRef object_;
    std::shared_ptr<std::size_t> calls_left_;
};

}  // namespace

CallBudget::CallBudget(automation::RunningObjects& host, std::size_t calls)
    : host_(host), calls_left_(std::make_shared<std::size_t>(calls)) {}

Outcome<ObjectRef> CallBudget::Find(const std::string& class_name) {
    Spend(*calls_left_);
    auto application = host_.Find(class_name);
    if (application) BudgetedObject::Wrap(application.value(), calls_left_);
    return application;
}

}  // namespace tolvane::tools
