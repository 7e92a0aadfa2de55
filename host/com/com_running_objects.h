// The running host found through the system's running object table, by class name.
#pragma once

#include "host/automation/object.h"

namespace tolvane::com {

class ComRunningObjects final : public automation::RunningObjects {
public:
    // Only an instance that is already running is found: nothing is ever started.
    automation::Outcome<automation::ObjectRef> Find(const std::string& class_name) override;
};

}  // namespace tolvane::com
