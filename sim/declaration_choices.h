// The members that hosts declare differently, and how a scenario or a runner's command line
// chooses between the declarations: the lists' `Item` as a method or as a property get, a
// document's `Models` as an indexed property or as a collection, and whether a nested
// occurrence gives itself as an occurrence by its member `ThisAsOccurrence` alone or as its
// default member (0). The defaults are the host's published type library.
#pragma once

#include <optional>
#include <string>

namespace tolvane::sim {

enum class ItemDeclaration {
    Method,    // a method with one VARIANT parameter
    Property,  // a property get with one VARIANT parameter
};

enum class ModelsDeclaration {
    Indexed,     // a property get with one VARIANT parameter, giving the model
    Collection,  // a property get without parameters, giving a collection of the models
};

enum class NestedAsTopDeclaration {
    Named,    // `ThisAsOccurrence`, dispatch id 27; the nested occurrence has no member 0
    Default,  // `ThisAsOccurrence` is the nested occurrence's default member, dispatch id 0
};

struct DeclarationChoices {
    ItemDeclaration item = ItemDeclaration::Method;
    ModelsDeclaration models = ModelsDeclaration::Collection;
    NestedAsTopDeclaration nested_as_top = NestedAsTopDeclaration::Named;
};

// Sets the choice a field names ("Item", "Models" or "NestedAsTop") to the value named
// ("method" or "property"; "indexed" or "collection"; "named" or "default"). Gives why it
// cannot, for an unknown field or value.
std::optional<std::string> Choose(DeclarationChoices& choices, const std::string& field,
                                  const std::string& value);

}  // namespace tolvane::sim
