// The declaration table, written out literally.
#include "sim/host_declarations.h"

#include <algorithm>

namespace tolvane::sim {

using automation::DispId;
using automation::InterfaceId;

namespace {

// Builds the whole table of interfaces for one set of declaration choices and answers look-ups in
// it. The HostDeclarations constructor calls Declare once, which joins the fixed entries with the
// parts that the helpers pick by choice: `Models`, the kind of `Item` and the nested occurrence's
// members. From then on the table is only read. The look-ups hand out references and pointers into
// its vectors, so they hold only as long as the HostDeclarations object they came from.
constexpr DeclaredKind kMethod = DeclaredKind::Method;
constexpr DeclaredKind kProperty = DeclaredKind::PropertyGet;
constexpr ParameterType kVariant = ParameterType::Variant;          // 0x000C
constexpr ParameterType kDouble = ParameterType::Double;            // 0x0005
// In these type codes 0x4000 marks a reference and 0x2000 an array, so 0x6005 is 0x4000 + 0x2000 +
// 0x0005: a reference to an array of doubles.
constexpr ParameterType kIntRef = ParameterType::Int32Ref;          // 0x4003
constexpr ParameterType kDoubleRef = ParameterType::DoubleRef;      // 0x4005
constexpr ParameterType kArrayRef = ParameterType::DoubleArrayRef;  // 0x6005
constexpr DeclaredResult kEnumerator = DeclaredResult::Enumerator;  // IUnknown, restricted

// Id and name are the same under both choices; the parameter list decides how Dispatch treats
// `Models(1)`. Indexed, one argument meets one parameter and FirstModel runs at once. As a
// collection, one argument meets none, so it is forwarded to member 0 of the result, the `Item` of
// Models, which performs FirstModel too. Without arguments, the indexed form is refused for its
// parameter count.
MemberDeclaration ModelsMember(const DeclarationChoices& choices) {
    switch (choices.models) {
        case ModelsDeclaration::Indexed:
            // The last 1 is `sole_index`. FirstModel gives the same model whatever it is passed,
            // so the limit on the index has to stand in the declaration.
            return {24681, "Models", kProperty, {kVariant}, Operation::FirstModel, 1};
        case ModelsDeclaration::Collection:
            break;
    }
    return {24681, "Models", kProperty, {}, Operation::ModelCollection};
}

// The document's members that the program reaches by name; an assembly has them too.
std::vector<MemberDeclaration> DocumentMembers(const DeclarationChoices& choices) {
    return {
        {70, "Type", kProperty, {}, Operation::DocumentKind},
        {18, "Name", kProperty, {}, Operation::DocumentName},
        ModelsMember(choices),
        {5016,
         "GetUserPhysicalProperties",
         kMethod,
         {kDoubleRef, kDoubleRef, kDoubleRef, kArrayRef, kArrayRef, kArrayRef, kArrayRef, kArrayRef,
          kArrayRef},
         Operation::GetUserPhysicalProperties},
    };
}

// `Item` of both occurrence lists and of the models, declared as the scenario chose.
DeclaredKind ItemKind(const DeclarationChoices& choices) {
    // The kind changes only which call flags overlap; `Item` takes exactly one argument either
    // way. A call flagged as a method alone is refused with kMemberNotFound when `Item` is a
    // property, while one flagged as both passes under either choice.
    switch (choices.item) {
        case ItemDeclaration::Property:
            return kProperty;
        case ItemDeclaration::Method:
            break;
    }
    return kMethod;
}

// The nested occurrence's own members, and the ids it is declared without.
struct SubOccurrenceDeclaration {
    std::vector<MemberDeclaration> members;
    std::vector<DispId> absent;
};

// The ids differ from those of Occurrence for the same operations, such as 9 against 43 for
// `SubOccurrences`, so the two lists cannot be shared.
SubOccurrenceDeclaration SubOccurrence(const DeclarationChoices& choices) {
    std::vector<MemberDeclaration> members = {
        {9, "SubOccurrences", kProperty, {}, Operation::NestedList},
        {6, "SubOccurrenceDocument", kProperty, {}, Operation::ItemDocument},
        {12, "Subassembly", kProperty, {}, Operation::ItemHasChildren},
    };
    switch (choices.nested_as_top) {
        case NestedAsTopDeclaration::Default:
            members.push_back({0, "ThisAsOccurrence", kProperty, {}, Operation::NestedAsTop});
            return {members, {}};
        case NestedAsTopDeclaration::Named:
            break;
    }
    members.push_back({27, "ThisAsOccurrence", kProperty, {}, Operation::NestedAsTop});
    // The inner braces make a list with one element, id 0, not an empty list. Member(0) then gives
    // null while Lacks(0) is true.
    return {members, {0}};
}

// Entries are filled by position: `_NewEnum` has to spell out std::nullopt for `sole_index` to
// reach `result`, and a field inserted between others would shift the values after it. Every
// HostInterface needs an entry, as Of counts on finding one; Models is therefore listed even when
// `Models` is declared indexed.
std::vector<InterfaceDeclaration> Declare(const DeclarationChoices& choices) {
    // One value serves both occurrence lists and Models, so their `Item` members cannot differ in
    // kind.
    const DeclaredKind item = ItemKind(choices);
    // A list of its own, so that adding `Occurrences` leaves the plain Document without it.
    std::vector<MemberDeclaration> assembly_members = DocumentMembers(choices);
    assembly_members.push_back({16390, "Occurrences", kProperty, {}, Operation::TopList});
    // Not const, because its two lists are moved into the table below; nothing may read them after
    // that.
    SubOccurrenceDeclaration sub_occurrence = SubOccurrence(choices);
    return {
        {HostInterface::Application,
         "Application",
         {0xDED89DB0, 0x45B6, 0x11CE, {0xB3, 0x07, 0x08, 0x00, 0x36, 0x3A, 0x1E, 0x02}},
         {
             {76, "ActiveDocumentType", kProperty, {}, Operation::ActiveKind},
             {2, "ActiveDocument", kProperty, {}, Operation::ActiveAssembly},
         }},
        // The program never asks for this id, nor for that of Models: it reaches those objects
        // through IDispatch alone. Both ids are the simulated host's own.
        {HostInterface::Document,
         "Document",
         {0x025A261B, 0x8DBF, 0x4A93, {0x8F, 0xD5, 0xCE, 0x98, 0x16, 0xF7, 0xA7, 0x58}},
         DocumentMembers(choices)},
        {HostInterface::AssemblyDocument,
         "AssemblyDocument",
         {0x00C6BF00, 0x483B, 0x11CE, {0x95, 0x1A, 0x08, 0x00, 0x36, 0x01, 0xBE, 0x52}},
         assembly_members},
        // Both lists' _NewEnum serves clients that walk with For Each; the program never does.
        {HostInterface::Occurrences,
         "Occurrences",
         {0x7AD88CC9, 0xE2F4, 0x11D2, {0xBE, 0xD3, 0x08, 0x00, 0x36, 0xB4, 0xD5, 0x02}},
         {
             {3, "Count", kProperty, {}, Operation::ListCount},
             {0, "Item", item, {kVariant}, Operation::ListItem},
             {-4, "_NewEnum", kProperty, {}, Operation::ListEnumerator, std::nullopt, kEnumerator},
         }},
        {HostInterface::Occurrence,
         "Occurrence",
         {0x600251C5, 0xE2F4, 0x11D2, {0xBE, 0xD3, 0x08, 0x00, 0x36, 0xB4, 0xD5, 0x02}},
         {
             {43, "SubOccurrences", kProperty, {}, Operation::NestedList},
             {38, "OccurrenceDocument", kProperty, {}, Operation::ItemDocument},
             {10, "Subassembly", kProperty, {}, Operation::ItemHasChildren},
         }},
        {HostInterface::SubOccurrences,
         "SubOccurrences",
         {0xC32A477A, 0x8C85, 0x11D3, {0x97, 0x37, 0x00, 0x60, 0x97, 0x38, 0x28, 0xB5}},
         {
             {5, "Count", kProperty, {}, Operation::ListCount},
             {0, "Item", item, {kVariant}, Operation::ListItem},
             {-4, "_NewEnum", kProperty, {}, Operation::ListEnumerator, std::nullopt, kEnumerator},
         }},
        {HostInterface::SubOccurrence,
         "SubOccurrence",
         {0xC32A477B, 0x8C85, 0x11D3, {0x97, 0x37, 0x00, 0x60, 0x97, 0x38, 0x28, 0xB5}},
         std::move(sub_occurrence.members),
         std::move(sub_occurrence.absent)},
        {HostInterface::Models,
         "Models",
         {0x03F97F29, 0x8C9D, 0x4AE7, {0xB5, 0x01, 0xD1, 0xAD, 0x77, 0xB5, 0x89, 0x53}},
         {
             {0, "Item", item, {kVariant}, Operation::FirstModel, 1},
         }},
        // The density and accuracy of a computation are declared by value; every other number
        // and array of the three property calls by reference.
        {HostInterface::Model,
         "Model",
         {0x49852F7F, 0xA403, 0x11CE, {0x81, 0x8E, 0x08, 0x00, 0x36, 0x3A, 0x1E, 0x02}},
         {
             {37,
              "GetPhysicalProperties",
              kMethod,
              {kIntRef, kDoubleRef, kDoubleRef, kDoubleRef, kDoubleRef, kDoubleRef, kArrayRef,
               kArrayRef, kArrayRef, kArrayRef, kArrayRef, kArrayRef, kDoubleRef},
              Operation::ReadStoredProperties},
             {36,
              "ComputePhysicalProperties",
              kMethod,
              {kDouble, kDouble, kDoubleRef, kDoubleRef, kDoubleRef, kArrayRef, kArrayRef,
               kArrayRef, kArrayRef, kArrayRef, kArrayRef, kDoubleRef, kIntRef},
              Operation::ComputeProperties},
         }},
    };
}

}  // namespace

// Gives the first match, so an id must occur once per interface: a second entry with the same id
// would never be found.
const MemberDeclaration* InterfaceDeclaration::Member(automation::DispId member) const {
    const auto found =
        std::find_if(members.begin(), members.end(),
                     [member](const MemberDeclaration& m) { return m.id == member; });
    return found == members.end() ? nullptr : &*found;
}

// `name` is a std::string, so this compares the text and not the pointers, case included: "count"
// does not find `Count`.
const MemberDeclaration* InterfaceDeclaration::MemberNamed(const std::string& name) const {
    const auto found = std::find_if(members.begin(), members.end(),
                                    [&name](const MemberDeclaration& m) { return name == m.name; });
    return found == members.end() ? nullptr : &*found;
}

// True only for ids listed as absent, not for every id without a member: with the nested
// occurrence declared Named, Lacks(0) is true but Lacks(99) is false, though Member gives null for
// both.
bool InterfaceDeclaration::Lacks(DispId member) const {
    return std::find(absent.begin(), absent.end(), member) != absent.end();
}

// The choices are read only here and not kept, so changing them later does not alter the table.
HostDeclarations::HostDeclarations(const DeclarationChoices& choices)
    : interfaces_(Declare(choices)) {}

// The search result is dereferenced without a check against end(), which rests on Declare listing
// every HostInterface. A new enumerator needs its entry there first.
const InterfaceDeclaration& HostDeclarations::Of(HostInterface which) const {
    return *std::find_if(interfaces_.begin(), interfaces_.end(),
                         [which](const InterfaceDeclaration& i) { return i.which == which; });
}

}  // namespace tolvane::sim
