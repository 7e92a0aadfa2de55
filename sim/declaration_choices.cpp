/*
 * Turns a pair of texts, a field and a value, into one setting of a `DeclarationChoices`. `Choose`
 * picks the member and its table of names by the field, and `ChooseAmong` looks the value up
 * there. Both give nothing on success and a message on failure, in which case the choices stay as
 * they were.
 */
#include "sim/declaration_choices.h"

#include <utility>

namespace tolvane::sim {

namespace {

constexpr std::pair<ItemDeclaration, const char*> kItemNames[] = {
    {ItemDeclaration::Method, "method"},
    {ItemDeclaration::Property, "property"},
};
constexpr std::pair<ModelsDeclaration, const char*> kModelsNames[] = {
    {ModelsDeclaration::Indexed, "indexed"},
    {ModelsDeclaration::Collection, "collection"},
};
constexpr std::pair<NestedAsTopDeclaration, const char*> kNestedAsTopNames[] = {
    {NestedAsTopDeclaration::Named, "named"},
    {NestedAsTopDeclaration::Default, "default"},
};

// Sets `choice` to the value named among `names`; otherwise says which values there are.
template <typename Choice, std::size_t N>
std::optional<std::string> ChooseAmong(Choice& choice,
                                       const std::pair<Choice, const char*> (&names)[N],
                                       const std::string& field, const std::string& value) {
    std::string listed;
    for (const auto& [known, name] : names) {
        if (value == name) {
            choice = known;
            return std::nullopt;
        }
        // Only names that did not match are gathered, so the list is complete once the loop runs
        // out: for `Models`, "indexed" or "collection".
        listed += std::string(listed.empty() ? "" : " or ") + "\"" + name + "\"";
    }
    return "\"" + field + "\" must be " + listed;
}

}  // namespace

std::optional<std::string> Choose(DeclarationChoices& choices, const std::string& field,
                                  const std::string& value) {
    if (field == "Item") return ChooseAmong(choices.item, kItemNames, field, value);
    if (field == "Models") return ChooseAmong(choices.models, kModelsNames, field, value);
    if (field == "NestedAsTop") {
        return ChooseAmong(choices.nested_as_top, kNestedAsTopNames, field, value);
    }
    // The message spells out the fields by hand, so a new branch above needs its name added here.
    return "there is no declaration \"" + field +
           "\"; there are \"Item\", \"Models\" and \"NestedAsTop\"";
}

}  // namespace tolvane::sim
