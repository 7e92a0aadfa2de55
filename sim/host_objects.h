// The simulated host's objects: application, documents, models, occurrence lists and
// occurrences. Each new reference counts as held until it is destroyed.
#pragma once

#include <cstddef>
#include <memory>
#include <string>

#include "host/automation/object.h"
#include "host/host_link.h"
#include "sim/host_model.h"
#include "sim/host_state.h"

namespace tolvane::sim {

automation::ObjectRef NewApplication(const std::shared_ptr<HostState>& state);
automation::ObjectRef NewDocument(const std::shared_ptr<HostState>& state, std::size_t document);
automation::ObjectRef NewModel(const std::shared_ptr<HostState>& state, std::size_t document);
// The list of the document's occurrences; `owner_path` is "" for the top list.
automation::ObjectRef NewList(const std::shared_ptr<HostState>& state, host::Level level,
                              std::size_t document, std::string owner_path);
automation::ObjectRef NewOccurrence(const std::shared_ptr<HostState>& state, host::Level level,
                                    const OccurrenceSpec& occurrence, std::string path);

// The failures a host reports for a request it cannot serve.
namespace host_failures {
inline constexpr std::int32_t kRefused = automation::failure_numbers::kUnspecified;
inline constexpr std::int32_t kInvalidArgument = static_cast<std::int32_t>(0x80070057);
}  // namespace host_failures

}  // namespace tolvane::sim
