// The program's interface ids against the simulated host's own declarations, which are written
// out apart from them: a slip on either side shows here by the interface's name, before a run
// finds an interface refused.
#include "host/interface_ids.h"

#include <gtest/gtest.h>

#include "sim/declaration_choices.h"
#include "sim/host_declarations.h"
#include "tests/support/interface_id_text.h"

namespace tolvane::sim::testing {
namespace {

TEST(InterfaceIds, TheProgramAsksForTheInterfacesTheHostDeclares) {
    namespace ids = host::interface_ids;
    const struct {
        HostInterface declared;
        const automation::InterfaceId& program;
    } cases[] = {
        {HostInterface::Application, ids::kApplication},
        {HostInterface::AssemblyDocument, ids::kAssemblyDocument},
        {HostInterface::Occurrences, ids::kOccurrences},
        {HostInterface::Occurrence, ids::kOccurrence},
        {HostInterface::SubOccurrences, ids::kSubOccurrences},
        {HostInterface::SubOccurrence, ids::kSubOccurrence},
        {HostInterface::Model, ids::kModel},
    };
    const HostDeclarations declarations{DeclarationChoices{}};
    for (const auto& c : cases) {
        const InterfaceDeclaration& declared = declarations.Of(c.declared);
        EXPECT_EQ(test_support::RegistryForm(c.program), test_support::RegistryForm(declared.id))
            << declared.name;
    }
    EXPECT_STREQ(host::kHostClassName, kHostClassName);
}

}  // namespace
}  // namespace tolvane::sim::testing
