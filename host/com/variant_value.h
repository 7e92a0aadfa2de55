// The result of an automation call as one of the core's values.
#pragma once

#include <windows.h>

#include "host/automation/value.h"
#include "host/com/resource_owners.h"

namespace tolvane::com {

// Texts become UTF-8, interface pointers object references; other numeric types are converted
// to a 32-bit integer or a double, anything else is a type mismatch. The VARIANT stays with
// its owner, who clears it.
automation::Outcome<automation::Value> ToValue(UniqueVariant& result);

}  // namespace tolvane::com
