// The check of a call's arguments against the member's contract: their types, their
// by-reference slots and, for a member that takes one index only, that index. Whether the
// member takes the call at all (its kind, the number of arguments) is the dispatch rules'.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "host/automation/failure.h"
#include "host/automation/value.h"
#include "sim/host_declarations.h"

namespace tolvane::sim {

// Why the arguments do not fit the member, worded for the run's violations; nothing when they
// fit. The arguments are as many as the member's parameters.
std::optional<automation::Failure> CheckArguments(const MemberDeclaration& member,
                                                  const std::vector<automation::Value>& arguments);

}  // namespace tolvane::sim
