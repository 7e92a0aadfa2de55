// The host's interfaces as its type library declares them: each with its name, its interface
// id and its members, and each member with its dispatch id, name, declared kind, parameter
// types and the operation it performs. They are written out here, apart from the program's
// own constants, so that a wrong guess in the program fails against the simulated host
// instead of passing on both sides. By default they are the host's published type library;
// a scenario may choose the other declarations of the members that hosts declare differently.
// Both runners serve these declarations: tolvane-sim in process, hostsim through a type
// library made from them.
//
// Every member's result but a list's enumerator is declared a VARIANT: a scenario's fault may
// make any member return any value.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "host/automation/interface_id.h"
#include "host/automation/object.h"
#include "host/automation/value.h"
#include "sim/argument_rules.h"
#include "sim/declaration_choices.h"
#include "sim/dispatch_rules.h"
#include "sim/operations.h"

namespace tolvane::sim {

// The class name the host runs under, by which its application is found.
inline constexpr char kHostClassName[] = "SolidEdge.Application";

enum class HostInterface {
    Application,
    Document,  // a document that is no assembly
    AssemblyDocument,
    Occurrences,
    Occurrence,
    SubOccurrences,
    SubOccurrence,
    Models,  // a document's collection of models, where `Models` is declared a collection
    Model,
};

// What a member's result is declared as. A list's enumerator is an IUnknown and a restricted
// member, as the published collections declare `_NewEnum`: clients that walk with For Each
// find it by its dispatch id, and those that list the members leave it out.
enum class DeclaredResult { Variant, Enumerator };

struct MemberDeclaration {
    automation::DispId id;
    const char* name;
    DeclaredKind kind;
    std::vector<ParameterType> parameters;  // first parameter first
    Operation operation;
    // The one index a member that takes no other may be given.
    std::optional<std::int32_t> sole_index = std::nullopt;
    DeclaredResult result = DeclaredResult::Variant;
};

struct InterfaceDeclaration {
    HostInterface which;
    const char* name;
    automation::InterfaceId id;
    std::vector<MemberDeclaration> members;
    // Dispatch ids the interface is declared without that a caller may ask for all the same,
    // to learn how the host declares a member: such a call is refused as one of any missing
    // member is, and breaks no contract.
    std::vector<automation::DispId> absent = {};

    // Null when the interface has no such member. Names match exactly, so that a misspelt
    // name is caught rather than forgiven.
    const MemberDeclaration* Member(automation::DispId member) const;
    const MemberDeclaration* MemberNamed(const std::string& name) const;
    bool Lacks(automation::DispId member) const;
};

// Every interface of the host, as declared under one scenario's choices.
class HostDeclarations {
public:
    explicit HostDeclarations(const DeclarationChoices& choices);

    const InterfaceDeclaration& Of(HostInterface which) const;
    const std::vector<InterfaceDeclaration>& Interfaces() const { return interfaces_; }

private:
    std::vector<InterfaceDeclaration> interfaces_;
};

}  // namespace tolvane::sim
