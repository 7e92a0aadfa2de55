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
    ListEnumerator,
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

// What a fault aims an operation at.
enum class FaultTarget {
    Application,  // the application itself, whose target is ""
    Document,     // a document, by its key; the models' operations too
    List,         // a list, by the path of the occurrence that owns it, "" for the top list
    Occurrence,   // an occurrence, by its path
};
FaultTarget TargetOf(Operation operation);

}  // namespace tolvane::sim
