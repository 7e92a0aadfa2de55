// The host operations as the simulated host knows them: what a fault names and what each
// member of a host object performs.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace tolvane::sim {

enum class Operation {
    AttachHost,
    ActiveKind,
    ActiveAssembly,
    TopList,
    NestedList,
    ListCount,
    ListItem,
    ItemDocument,
    ItemHasChildren,
    NestedAsTop,
    DocumentKind,
    DocumentName,
    FirstModel,
    ModelCollection,
    ReadStoredProperties,
    ComputeProperties,
    GetUserPhysicalProperties,
};

// The name a scenario uses for the operation: the host link's own name for it, and
// ModelCollection for the document's collection of models where the host declares one.
const char* OperationName(Operation operation);
std::optional<Operation> OperationNamed(const std::string& name);
// Every operation, in the order above.
std::vector<Operation> EveryOperation();

// Document and model operations are aimed at by document key, all others by path.
bool TargetsDocument(Operation operation);

}  // namespace tolvane::sim
