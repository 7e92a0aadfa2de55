// What a caught call does instead in a sweep: fail, with a description and without one, or
// return a value of every type other than its own, an empty reference where it returns one.
#pragma once

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "sim/operations.h"

namespace tolvane::sweep {

struct Effect {
    std::string name;      // as reports tell it: "fails without a description", "returns Null"
    nlohmann::json field;  // the fault's "error" or "returns" field, as one object
};

// Every effect for a call of the operation; AttachHost only fails or finds nothing.
const std::vector<Effect>& EffectsOf(sim::Operation operation);
// A notice or prompt that cannot be shown, with a description and without one.
const std::vector<Effect>& PlatformEffects();

}  // namespace tolvane::sweep
