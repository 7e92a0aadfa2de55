// The arguments of a reading or computing call: the caller's own variables, one per
// parameter, each passed by reference so that the host can write into it.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "host/automation/value.h"

namespace tolvane::updater {

namespace by_reference {
inline void Append(std::vector<automation::Value>& list, std::int32_t& variable) {
    list.emplace_back(&variable);
}
inline void Append(std::vector<automation::Value>& list, double& variable) {
    list.emplace_back(&variable);
}
inline void Append(std::vector<automation::Value>& list, automation::DoubleArraySlot& slot) {
    list.emplace_back(&slot);
}
template <typename T, std::size_t N>
void Append(std::vector<automation::Value>& list, std::array<T, N>& variables) {
    for (T& variable : variables) Append(list, variable);
}
}  // namespace by_reference

// The variables in parameter order, an array of variables standing for as many parameters.
template <typename... Variables>
std::vector<automation::Value> ByReference(Variables&... variables) {
    std::vector<automation::Value> list;
    (by_reference::Append(list, variables), ...);
    return list;
}

}  // namespace tolvane::updater
