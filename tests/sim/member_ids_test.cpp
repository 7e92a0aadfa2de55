// The program's member ids against the simulated host's own declarations, which are written out
// apart from them: each id the program calls is the one the host declares for the member of
// that name, so that a slip on either side shows here by the member's name. This is the one
// place that pins them; the unit tests' fake host names members from the program's ids.
#include "host/host_members.h"

#include <gtest/gtest.h>

#include "sim/declaration_choices.h"
#include "sim/host_declarations.h"

namespace tolvane::sim::testing {
namespace {

namespace members = host::members;

struct MemberPin {
    HostInterface declared;
    const char* name;
    automation::DispId program;
};

void ExpectDeclared(const HostDeclarations& declarations, const MemberPin& pin) {
    const InterfaceDeclaration& interface = declarations.Of(pin.declared);
    const MemberDeclaration* member = interface.MemberNamed(pin.name);
    ASSERT_NE(member, nullptr) << interface.name << " declares no " << pin.name;
    EXPECT_EQ(member->id, pin.program) << interface.name << "." << pin.name;
}

TEST(MemberIds, TheProgramCallsTheIdsTheHostDeclares) {
    const MemberPin pins[] = {
        {HostInterface::Application, "ActiveDocumentType", members::kActiveKind},
        {HostInterface::Application, "ActiveDocument", members::kActiveAssembly},
        {HostInterface::AssemblyDocument, "Occurrences", members::kTopList},
        {HostInterface::Occurrences, "Count", members::kTopListCount},
        {HostInterface::Occurrences, "Item", members::kListItem},
        {HostInterface::Occurrence, "SubOccurrences", members::kTopOccurrenceNestedList},
        {HostInterface::Occurrence, "OccurrenceDocument", members::kTopItemDocument},
        {HostInterface::Occurrence, "Subassembly", members::kTopItemHasChildren},
        {HostInterface::SubOccurrences, "Count", members::kNestedListCount},
        {HostInterface::SubOccurrences, "Item", members::kListItem},
        {HostInterface::SubOccurrence, "SubOccurrences", members::kNestedOccurrenceNestedList},
        {HostInterface::SubOccurrence, "SubOccurrenceDocument", members::kNestedItemDocument},
        {HostInterface::SubOccurrence, "Subassembly", members::kNestedItemHasChildren},
        {HostInterface::Models, "Item", members::kDefaultMember},
        {HostInterface::Model, "GetPhysicalProperties", members::kReadStoredProperties},
        {HostInterface::Model, "ComputePhysicalProperties", members::kComputeProperties},
    };
    const HostDeclarations published{DeclarationChoices{}};
    for (const MemberPin& pin : pins) ExpectDeclared(published, pin);

    // Where the nested occurrence answers member 0, that member is its ThisAsOccurrence.
    DeclarationChoices answering_zero;
    answering_zero.nested_as_top = NestedAsTopDeclaration::Default;
    ExpectDeclared(HostDeclarations{answering_zero},
                   {HostInterface::SubOccurrence, "ThisAsOccurrence", members::kNestedAsTop});
}

TEST(MemberIds, TheProgramCallsByNameMembersTheHostDeclares) {
    const HostDeclarations published{DeclarationChoices{}};
    const struct {
        HostInterface declared;
        const char* program;
    } names[] = {
        {HostInterface::Document, members::kDocumentKind},
        {HostInterface::Document, members::kDocumentName},
        {HostInterface::Document, members::kModels},
        {HostInterface::Document, members::kGetUserPhysicalProperties},
        {HostInterface::AssemblyDocument, members::kDocumentKind},
        {HostInterface::SubOccurrence, members::kNestedAsTopByName},
    };
    for (const auto& name : names) {
        const InterfaceDeclaration& interface = published.Of(name.declared);
        EXPECT_NE(interface.MemberNamed(name.program), nullptr)
            << interface.name << " declares no " << name.program;
    }
}

}  // namespace
}  // namespace tolvane::sim::testing
