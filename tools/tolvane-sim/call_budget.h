// The simulated host reached through a budget of calls, so that a run on a scenario from a fuzzer
// or a fault sweep ends however long its walk would be: faults that make lists long can make a
// small file take hours.
#pragma once

#include <cstddef>
#include <memory>
#include <string>

#include "host/automation/object.h"
#include "host/automation/value.h"

namespace tolvane::tools {

class CallBudget final : public automation::RunningObjects {
public:
    // Thrown by the call after the last one the budget allows. The program holds every
    // resource in an owner, so the run unwinds as it would end.
    struct Spent {};

    CallBudget(automation::RunningObjects& host, std::size_t calls);

    automation::Outcome<automation::ObjectRef> Find(const std::string& class_name) override;

private:
    automation::RunningObjects& host_;
    std::shared_ptr<std::size_t> calls_left_;  // shared with every object handed out
};

}  // namespace tolvane::tools
