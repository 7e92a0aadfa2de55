// The assembly every sweep runs over: it reaches every walker of the program, repeats a
// document and holds every state of physical properties a document can be in.
#pragma once

#include <nlohmann/json.hpp>

namespace tolvane::sweep {

// The scenario's "host", without faults or declarations.
const nlohmann::json& ReferenceHost();

}  // namespace tolvane::sweep
