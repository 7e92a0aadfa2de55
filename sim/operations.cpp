// Names of the host operations, as scenarios spell them.
#include "sim/operations.h"

#include <cstddef>
#include <optional>
#include <utility>

namespace tolvane::sim {

namespace {

// Row i is the operation whose value is i, as the static_asserts below make sure.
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
    return kNames[static_cast<std::size_t>(operation)].second;
}

std::optional<Operation> OperationNamed(const std::string& name) {
    for (const auto& [operation, known] : kNames) {
        // Compares the characters, since one side is a std::string; the spelling must match
        // exactly, so "listcount" finds nothing.
        if (name == known) return operation;
    }
    return std::nullopt;
}

std::vector<Operation> EveryOperation() {
    std::vector<Operation> operations;
    for (const auto& [operation, name] : kNames) operations.push_back(operation);
    return operations;
}

namespace {

// Every operation's target; nothing for a value beyond the operations. A switch without a
// default, so that an operation it leaves out fails the build (-Werror=switch).
constexpr std::optional<FaultTarget> TargetIfOperation(Operation operation) {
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
    return std::nullopt;
}

constexpr bool RowsInTheOrderOfTheEnum() {
    for (std::size_t row = 0; row < std::size(kNames); ++row) {
        if (kNames[row].first != static_cast<Operation>(row)) return false;
    }
    return true;
}

// The enumerators count from 0 without a gap, so the value after the last row must be none.
static_assert(RowsInTheOrderOfTheEnum(), "kNames lists the operations in the order of the enum");
static_assert(!TargetIfOperation(static_cast<Operation>(std::size(kNames))),
              "an operation has no row of kNames");

}  // namespace

FaultTarget TargetOf(Operation operation) { return *TargetIfOperation(operation); }

}  // namespace tolvane::sim
