// The members that hosts declare differently, and how a scenario or a runner's command line
// chooses between the declarations: the lists' `Item` as a method or as a property get, and a
// document's `Models` as an indexed property or as a collection.
#pragma once

#include <optional>
#include <string>

namespace tolvane::sim {

enum class ItemDeclaration {
    Method,    // a method with one Int16 parameter
    Property,  // a property get with one Int16 parameter
};

enum class ModelsDeclaration {
    Indexed,     // a property get with one Int16 parameter, giving the model
    Collection,  // a property get without parameters, giving a collection of the models
};

struct DeclarationChoices {
    ItemDeclaration item = ItemDeclaration::Method;
    ModelsDeclaration models = ModelsDeclaration::Indexed;
};

// Sets the choice a field names ("Item" or "Models") to the value named ("method" or
// "property"; "indexed" or "collection"). Gives why it cannot, for an unknown field or value.
std::optional<std::string> Choose(DeclarationChoices& choices, const std::string& field,
                                  const std::string& value);

}  // namespace tolvane::sim
