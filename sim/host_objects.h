// The simulated host's objects: application, documents, their models and collections of
// models, occurrence lists and occurrences. Each new reference counts as held until it is
// destroyed.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <utility>

#include "host/automation/object.h"
#include "sim/host_failures.h"
#include "sim/host_model.h"
#include "sim/host_object.h"
#include "sim/host_state.h"
#include "sim/occurrence_path.h"

namespace tolvane::sim {

// Names the objects' implementations share.
using automation::CallKind;
using automation::Failure;
using automation::InterfaceId;
using automation::ObjectRef;
using automation::Outcome;
using automation::Value;
using automation::VarType;

// Occurrences and their lists come at two levels, with interfaces of their own: the assembly's
// own list and its items, and the lists inside occurrences and their items.
enum class Level { Top, Nested };

ObjectRef NewApplication(const std::shared_ptr<HostState>& state);
ObjectRef NewDocument(const std::shared_ptr<HostState>& state, std::size_t document);
ObjectRef NewModelCollection(const std::shared_ptr<HostState>& state, std::size_t document);
ObjectRef NewModel(const std::shared_ptr<HostState>& state, std::size_t document);
// The list of the document's occurrences; `owner_path` is "" for the top list.
ObjectRef NewList(const std::shared_ptr<HostState>& state, Level level, std::size_t document,
                  OccurrencePath owner_path);
ObjectRef NewOccurrence(const std::shared_ptr<HostState>& state, Level level,
                        const OccurrenceSpec& occurrence, OccurrencePath path);

inline Failure HostRefusal(std::int32_t number, std::string description) {
    return {number, std::move(description), /*reported_by_host=*/true};
}

}  // namespace tolvane::sim
