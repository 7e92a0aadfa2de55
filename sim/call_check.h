// What a member of a host object accepts, and the check of a call against it.
#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "host/automation/failure.h"
#include "host/automation/object.h"
#include "host/automation/value.h"
#include "sim/operations.h"

namespace tolvane::sim {

struct Member {
    Member(automation::DispId member_id, Operation member_operation, automation::CallKind call_kind,
           std::vector<automation::VarType> parameter_types = {}, const char* member_name = nullptr,
           std::optional<std::int16_t> first_value = {})
        : id(member_id),
          operation(member_operation),
          kind(call_kind),
          parameters(std::move(parameter_types)),
          name(member_name),
          only_first_value(first_value) {}

    automation::DispId id;
    Operation operation;
    automation::CallKind kind;
    std::vector<automation::VarType> parameters;
    const char* name;  // for members reached through MemberId
    // The one value an Int16 first argument may have, for members that take no other.
    std::optional<std::int16_t> only_first_value;
};

// Why the call does not fit the member, worded as a host would; nothing when it fits.
std::optional<automation::Failure> CheckCall(const Member& member, automation::CallKind kind,
                                             const std::vector<automation::Value>& arguments);

}  // namespace tolvane::sim
