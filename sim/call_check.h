// What the simulated host asks of a call beyond what its type library does, once the member
// has taken the arguments: every by-reference argument points at a variable and every array
// slot is empty on entry, so that nothing the host writes is lost or overwrites what the
// caller holds; an index is a number the host converts to a 32-bit integer, and a member that
// takes one index only gets that. A by-reference number for the host to write holds 0 on entry:
// one that holds a value is a violation too, but the call goes on, as the host writes it over.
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

// By-reference numbers that arrive holding a value, each worded for the run's violations as
// ArgumentMisfit words a refusal: "GetUserPhysicalProperties (member 5016): argument 2 holds
// 1.5 on entry, not 0."; none when every one holds 0, which costs no text.
std::vector<std::string> StaleNumbers(const MemberDeclaration& member,
                                      const std::vector<automation::Value>& arguments);

// A call refused at the argument at `position` (from 1), with why, worded for the run's
// violations: "Item (member 0): argument 1 is Text, not a number."
automation::Failure ArgumentMisfit(const MemberDeclaration& member, std::int32_t number,
                                   std::size_t position, const std::string& problem);

// The index an argument stands for, as the host converts a VARIANT to a 32-bit integer: a 16-
// or 32-bit integer as it is, a double rounded half to even (2.5 is 2), as VariantChangeType
// rounds. A double that is then beyond 32 bits fails with DISP_E_OVERFLOW, any other type with
// DISP_E_TYPEMISMATCH; neither failure has a description.
automation::Outcome<std::int32_t> IndexOf(const automation::Value& argument);

}  // namespace tolvane::sim
