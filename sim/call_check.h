// What the simulated host asks of a call beyond what its type library does, once the member
// has taken the arguments: every by-reference argument points at a variable and every array
// slot is empty on entry, so that nothing the host writes is lost or overwrites what the
// caller holds; an index is a whole number, and a member that takes one index only gets that.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "host/automation/failure.h"
#include "host/automation/value.h"
#include "sim/host_declarations.h"

namespace tolvane::sim {

// Why the arguments, as the member took them, do not fit its contract, worded for the run's
// violations; nothing when they fit.
std::optional<automation::Failure> CheckArguments(const MemberDeclaration& member,
                                                  const std::vector<automation::Value>& arguments);

// A call refused at the argument at `position` (from 1), with why, worded for the run's
// violations: "Item (member 0): argument 1 is Text, not a whole number."
automation::Failure ArgumentMisfit(const MemberDeclaration& member, std::int32_t number,
                                   std::size_t position, const std::string& problem);

// The index an argument stands for: a 16- or 32-bit integer, or a double with a whole value
// in the 32-bit range. Nothing for anything else.
std::optional<std::int32_t> WholeNumber(const automation::Value& argument);

}  // namespace tolvane::sim
