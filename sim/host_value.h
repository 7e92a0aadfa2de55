// The plain values a scenario gives the host to answer with: document kinds and the results of
// faults, held without JSON so that a call costs no parsing.
#pragma once

#include <cstdint>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <variant>

#include "host/automation/value.h"

namespace tolvane::sim {

// A result that is an object reference, but an empty one.
struct EmptyReference {};

// Besides the plain values, a 16-bit integer and values of the types the program never reads
// (null, a date, an error code), held by their type code alone.
using HostValue = std::variant<std::monostate, std::int32_t, double, bool, std::string,
                               EmptyReference, std::int16_t, automation::OtherValue>;

// A number is a 32-bit integer when written as an integer that fits, else a double; text,
// booleans and null (empty) as they are. Nothing for arrays and objects.
std::optional<HostValue> KindFromJson(const nlohmann::json& json);
// As a kind, except that null stands for an empty object reference, and that a typed value
// names its type: {"type": "empty"}, "null", "date", "error", or {"type": "int16", "value": N}.
std::optional<HostValue> ResultFromJson(const nlohmann::json& json);

automation::Value ToValue(const HostValue& value);

// Whether the value is a number equal to `number`, as a host compares kinds.
bool EqualsNumber(const HostValue& value, double number);

}  // namespace tolvane::sim
