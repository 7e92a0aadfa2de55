// The simulated host reached through a budget of calls, so that a run on a scenario from a fuzzer
// or a fault sweep ends however long its walk would be: faults that make lists long can make a
// small file take hours.
#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "host/automation/object.h"
#include "host/automation/value.h"
#include "sim/host_decorator.h"

namespace tolvane::tools {

// The hooks of the budget: every call spends one call of it, shared with every object handed
// out, so that no call escapes it.
class CallSpending {
public:
    explicit CallSpending(std::size_t calls);

    automation::Outcome<automation::ObjectRef> Find(automation::RunningObjects& host,
                                                    const std::string& class_name);
    automation::Outcome<automation::Value> Invoke(automation::Object& object,
                                                  automation::DispId member,
                                                  automation::CallKind kind,
                                                  const std::vector<automation::Value>& arguments);
    automation::Outcome<automation::DispId> MemberId(automation::Object& object,
                                                     const std::string& name);
    automation::Outcome<automation::ObjectRef> QueryInterface(automation::Object& object,
                                                              const automation::InterfaceId& iid);
    // Releases are no calls of the program's and cost nothing.
    void Release(automation::ObjectRef& object) { object.reset(); }
    void Release(automation::DoubleArraySlot& array) { array.reset(); }

private:
    void Spend();

    std::shared_ptr<std::size_t> calls_left_;
};

class CallBudget final : public sim::DecoratedHost<CallSpending> {
public:
    // Thrown by the call after the last one the budget allows. The program holds every
    // resource in an owner, so the run unwinds as it would end.
    struct Spent {};

    CallBudget(automation::RunningObjects& host, std::size_t calls)
        : DecoratedHost(host, CallSpending(calls)) {}
};

}  // namespace tolvane::tools
