// Names of the host operations, as scenarios spell them.
#include "sim/operations.h"

#include <utility>

namespace tolvane::sim {

namespace {

constexpr std::pair<Operation, const char*> kNames[] = {
    {Operation::AttachHost, "AttachHost"},
    {Operation::ActiveKind, "ActiveKind"},
    {Operation::ActiveAssembly, "ActiveAssembly"},
    {Operation::TopList, "TopList"},
    {Operation::NestedList, "NestedList"},
    {Operation::ListCount, "ListCount"},
    {Operation::ListItem, "ListItem"},
    {Operation::ListEnumerator, "ListEnumerator"},
    {Operation::ItemDocument, "ItemDocument"},
    {Operation::ItemHasChildren, "ItemHasChildren"},
    {Operation::NestedAsTop, "NestedAsTop"},
    {Operation::DocumentKind, "DocumentKind"},
    {Operation::DocumentName, "DocumentName"},
    {Operation::FirstModel, "FirstModel"},
    {Operation::ModelCollection, "ModelCollection"},
    {Operation::ReadStoredProperties, "ReadStoredProperties"},
    {Operation::ComputeProperties, "ComputeProperties"},
    {Operation::GetUserPhysicalProperties, "GetUserPhysicalProperties"},
};

}  // namespace

const char* OperationName(Operation operation) {
    for (const auto& [known, name] : kNames) {
        if (known == operation) return name;
    }
    return "?";
}

std::optional<Operation> OperationNamed(const std::string& name) {
    for (const auto& [operation, known] : kNames) {
        if (name == known) return operation;
    }
    return std::nullopt;
}

std::vector<Operation> EveryOperation() {
    std::vector<Operation> operations;
    for (const auto& [operation, name] : kNames) operations.push_back(operation);
    return operations;
}

FaultTarget TargetOf(Operation operation) {
    switch (operation) {
        case Operation::AttachHost:
        case Operation::ActiveKind:
        case Operation::ActiveAssembly:
            return FaultTarget::Application;
        case Operation::TopList:
        case Operation::DocumentKind:
        case Operation::DocumentName:
        case Operation::FirstModel:
        case Operation::ModelCollection:
        case Operation::ReadStoredProperties:
        case Operation::ComputeProperties:
        case Operation::GetUserPhysicalProperties:
            return FaultTarget::Document;
        case Operation::ListCount:
        case Operation::ListItem:
        case Operation::ListEnumerator:
            return FaultTarget::List;
        case Operation::NestedList:
        case Operation::ItemDocument:
        case Operation::ItemHasChildren:
        case Operation::NestedAsTop:
            return FaultTarget::Occurrence;
    }
    return FaultTarget::Application;
}

}  // namespace tolvane::sim
