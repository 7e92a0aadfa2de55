// The members of the host's interfaces that the program calls: dispatch ids where they are fixed
// and names where the host is asked for them. Beside each, the member of the host's type
// library that answers it (docs/host-interface.md has them all in one table). And the host's
// codes of the document kinds that the program tells apart.
#pragma once

#include <cstdint>

#include "host/automation/object.h"

namespace tolvane::host {

// Occurrences and their lists come at two levels, whose members have different dispatch ids:
// the assembly's own list and its items, and the lists inside occurrences and their items.
enum class Level { Top, Nested };

// The member ids of the host's interfaces.
namespace members {
inline constexpr automation::DispId kActiveKind = 76;                 // ActiveDocumentType
inline constexpr automation::DispId kActiveAssembly = 2;              // ActiveDocument
inline constexpr automation::DispId kTopList = 16390;                 // Occurrences
inline constexpr automation::DispId kTopOccurrenceNestedList = 43;    // SubOccurrences
inline constexpr automation::DispId kNestedOccurrenceNestedList = 9;  // SubOccurrences
inline constexpr automation::DispId kTopListCount = 3;                // Count
inline constexpr automation::DispId kNestedListCount = 5;             // Count
inline constexpr automation::DispId kListItem = 0;                    // Item
inline constexpr automation::DispId kTopItemDocument = 38;            // OccurrenceDocument
inline constexpr automation::DispId kNestedItemDocument = 6;          // SubOccurrenceDocument
inline constexpr automation::DispId kTopItemHasChildren = 10;         // Subassembly
inline constexpr automation::DispId kNestedItemHasChildren = 12;      // Subassembly
// The nested occurrence's default member. The host's published type library declares none
// and refuses it as missing; the link then asks for `kNestedAsTopByName` instead.
inline constexpr automation::DispId kNestedAsTop = 0;            // (none published)
inline constexpr automation::DispId kReadStoredProperties = 37;  // GetPhysicalProperties
inline constexpr automation::DispId kComputeProperties = 36;     // ComputePhysicalProperties
// The member a collection answers when it is called with an index and no member named.
inline constexpr automation::DispId kDefaultMember = 0;  // Item, of the collection of models
inline constexpr char kDocumentKind[] = "Type";
inline constexpr char kDocumentName[] = "Name";
inline constexpr char kModels[] = "Models";
inline constexpr char kGetUserPhysicalProperties[] = "GetUserPhysicalProperties";
// The nested occurrence as an occurrence, by name, where it has no member 0.
inline constexpr char kNestedAsTopByName[] = "ThisAsOccurrence";
}  // namespace members

// The document kinds, as `ActiveDocumentType` and a document's `Type` give them.
namespace kinds {
inline constexpr std::int32_t kPart = 1;
inline constexpr std::int32_t kAssembly = 3;
inline constexpr std::int32_t kSheetMetal = 4;
}  // namespace kinds

}  // namespace tolvane::host
