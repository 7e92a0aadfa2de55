// How many host calls a run over a scenario may make before the sweep takes it for one that
// does not end: the occurrences its walk visits times the calls one occurrence can cost, plus
// the calls of the run around the walk, plus the items that a fault's count of a list claims
// beyond it. A large scenario is judged; a walk that goes round a cycle of documents is the one
// run that does not end.
#pragma once

#include <cstddef>

#include <nlohmann/json.hpp>

namespace tolvane::sweep {

// An occurrence costs at most about 30 calls (a part at a nested level, read, prompted for and
// computed, with its interface queries); twice that leaves room for what faults add.
inline constexpr std::size_t kCallsPerOccurrence = 64;
// The attachment, the active assembly, its top list and the faults' failed steps around them.
inline constexpr std::size_t kFixedCalls = 1000;

// The occurrences a walk of the scenario's host visits: each listed occurrence, and those of
// its document below it, once for every place it stands; a document met again below itself
// counts no further. Beyond what a size_t holds, the most it holds.
std::size_t OccurrenceVisits(const nlohmann::json& host);

// The items that the host's `ListCount` faults which return a count make the walk ask for: the
// count once for a fault aimed at one list, and once for every list walked for one aimed at
// any, of the `visits` occurrences the walk visits and the top list. The walk asks for each,
// whether the list has it or not.
std::size_t ClaimedItems(const nlohmann::json& host, std::size_t visits);

// kFixedCalls, and kCallsPerOccurrence for each visit and each claimed item.
std::size_t CallBound(const nlohmann::json& host);

}  // namespace tolvane::sweep
