// The interface ids the simulated host's objects answer, as its own declarations give them, for
// the tests that query its objects. They are written out once, in sim/host_declarations.cpp;
// interface_ids_test.cpp pins the program's ids against them.
#pragma once

#include "host/automation/interface_id.h"
#include "sim/declaration_choices.h"
#include "sim/host_declarations.h"

namespace tolvane::sim::testing::expected {

// The same under every choice of declarations.
inline const automation::InterfaceId& Declared(HostInterface which) {
    static const HostDeclarations declarations{DeclarationChoices{}};
    return declarations.Of(which).id;
}

inline const automation::InterfaceId& kApplication = Declared(HostInterface::Application);
inline const automation::InterfaceId& kAssemblyDocument = Declared(HostInterface::AssemblyDocument);
inline const automation::InterfaceId& kOccurrences = Declared(HostInterface::Occurrences);
inline const automation::InterfaceId& kOccurrence = Declared(HostInterface::Occurrence);
inline const automation::InterfaceId& kSubOccurrences = Declared(HostInterface::SubOccurrences);
inline const automation::InterfaceId& kSubOccurrence = Declared(HostInterface::SubOccurrence);
inline const automation::InterfaceId& kModel = Declared(HostInterface::Model);
// The simulated host's own, for the objects the program reaches through IDispatch alone.
inline const automation::InterfaceId& kDocument = Declared(HostInterface::Document);
inline const automation::InterfaceId& kModels = Declared(HostInterface::Models);

}  // namespace tolvane::sim::testing::expected
