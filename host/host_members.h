// The members of the host's interfaces that the program calls: dispatch ids where they are fixed
// and names where the host is asked for them.
#pragma once

#include "host/automation/object.h"

namespace tolvane::host {

// Occurrences and their lists come at two levels, whose members have different dispatch ids:
// the assembly's own list and its items, and the lists inside occurrences and their items.
enum class Level { Top, Nested };

// The member ids of the host's interfaces.
namespace members {
inline constexpr automation::DispId kActiveKind = 76;
inline constexpr automation::DispId kActiveAssembly = 2;
inline constexpr automation::DispId kTopList = 16390;
inline constexpr automation::DispId kTopOccurrenceNestedList = 43;
inline constexpr automation::DispId kNestedOccurrenceNestedList = 9;
inline constexpr automation::DispId kTopListCount = 3;
inline constexpr automation::DispId kNestedListCount = 5;
inline constexpr automation::DispId kListItem = 0;
inline constexpr automation::DispId kTopItemDocument = 38;
inline constexpr automation::DispId kNestedItemDocument = 6;
inline constexpr automation::DispId kTopItemHasChildren = 10;
inline constexpr automation::DispId kNestedItemHasChildren = 12;
inline constexpr automation::DispId kNestedAsTop = 0;
inline constexpr automation::DispId kReadStoredProperties = 37;
inline constexpr automation::DispId kComputeProperties = 36;
// The member a collection answers when it is called with an index and no member named.
inline constexpr automation::DispId kDefaultMember = 0;
inline constexpr char kDocumentKind[] = "Type";
inline constexpr char kDocumentName[] = "Name";
inline constexpr char kModels[] = "Models";
inline constexpr char kGetUserPhysicalProperties[] = "GetUserPhysicalProperties";
}  // namespace members

}  // namespace tolvane::host
