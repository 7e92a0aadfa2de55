#include "runner/runner_options.h"

#include <algorithm>
#include <map>

#include "runner/locales.h"
#include "sim/declaration_choices.h"

namespace tolvane::runner {

using sim::Choose;
using sim::DeclarationChoices;

namespace {

const ValueOption* FindOwnOption(const std::vector<ValueOption>& own_options,
                                 const std::string& argument) {
    const auto found =
        std::find_if(own_options.begin(), own_options.end(),
                     [&](const ValueOption& option) { return argument == option.name; });
    return found == own_options.end() ? nullptr : &*found;
}

constexpr char kDeclarationsOption[] = "--declarations";

// The shared options' values as given, read once all options are.
struct GivenTexts {
    std::optional<std::string> edition;
    std::optional<std::string> locale;
    std::optional<std::string> declarations;
    std::map<std::string, std::string> own;  // the runner's own options given, by name
};

// Where the value of a value option goes; null when the argument is no value option.
std::string* ValueSlot(RunnerOptions& options, const std::vector<ValueOption>& own_options,
                       GivenTexts& given, const std::string& argument) {
    if (argument == "--edition") return &given.edition.emplace();
    if (argument == "--locale") return &given.locale.emplace();
    if (argument == kDeclarationsOption) return &given.declarations.emplace();
    if (argument == "--transcript") return &options.transcript_path.emplace();
    if (FindOwnOption(own_options, argument)) return &given.own[argument];
    return nullptr;
}

// FIELD=VALUE pairs, separated by commas, each a choice the scenario's host could make.
std::vector<std::pair<std::string, std::string>> DeclarationsIn(const std::string& text) {
    const auto refuse = [](const std::string& why) {
        return UsageError(std::string(kDeclarationsOption) + ": " + why);
    };
    std::vector<std::pair<std::string, std::string>> declarations;
    DeclarationChoices choices;
    // For "A=x,B=y" the first piece is "A=x" and start becomes 4; the second search finds no
    // comma, so the piece runs to the end and start becomes npos, ending the loop. A trailing
    // comma leaves an empty piece, which is refused for lacking "=".
    for (std::size_t start = 0; start != std::string::npos;) {
        const auto comma = text.find(',', start);
        const std::string piece = text.substr(start, comma - start);
        start = comma == std::string::npos ? comma : comma + 1;
        // The first "=" splits the piece, so a value may itself contain one.
        const auto equals = piece.find('=');
        if (equals == std::string::npos) throw refuse("\"" + piece + "\" is no FIELD=VALUE");
        std::string field = piece.substr(0, equals);
        std::string value = piece.substr(equals + 1);
        // Must come before the next line, which moves both texts away.
        if (const auto refused = Choose(choices, field, value)) throw refuse(*refused);
        declarations.emplace_back(std::move(field), std::move(value));
    }
    return declarations;
}

// The option's value when it is one of the choices.
std::string OneOf(const char* option, const std::vector<std::string>& choices,
                  const std::string& given) {
    if (std::find(choices.begin(), choices.end(), given) != choices.end()) return given;
    std::string listed;
    for (const std::string& choice : choices) listed += (listed.empty() ? "" : " or ") + choice;
    throw UsageError(std::string(option) + " must be " + listed + ", not \"" + given + "\"");
}

// Each of the runner's own options given, to the runner, in the order it declares them.
void HandOwnValues(const std::vector<ValueOption>& own_options, const GivenTexts& given) {
    for (const ValueOption& option : own_options) {
        const auto found = given.own.find(option.name);
        if (found != given.own.end()) option.take(found->second);
    }
}

}  // namespace

RunnerOptions ParseRunnerOptions(const std::vector<std::string>& arguments,
                                 const std::vector<ValueOption>& own_options) {
    RunnerOptions options;
    bool has_scenario = false;
    GivenTexts given;
    for (std::size_t at = 0; at < arguments.size(); ++at) {
        const std::string& argument = arguments[at];
        if (std::string* value = ValueSlot(options, own_options, given, argument)) {
            if (at + 1 == arguments.size()) throw UsageError(argument + " needs a value");
            *value = arguments[++at];
        } else if (argument == "--help" || argument == "-h") {
            options.help = true;
        } else if (argument == "--check") {
            options.check = true;
        } else if (argument.size() > 1 && argument.front() == '-') {
            throw UsageError("unknown option " + argument);
        } else if (has_scenario) {
            throw UsageError("one scenario at a time");
        } else {
            options.scenario_path = argument;
            has_scenario = true;
        }
    }
    if (given.declarations) options.declarations = DeclarationsIn(*given.declarations);
    if (given.edition) {
        options.edition =
            edition::FindEdition(OneOf("--edition", edition::EditionNames(), *given.edition));
    }
    if (given.locale) options.locale = OneOf("--locale", LocaleNames(), *given.locale);
    HandOwnValues(own_options, given);
    if (!has_scenario && !options.help) throw UsageError("no scenario given");
    return options;
}

}  // namespace tolvane::runner
