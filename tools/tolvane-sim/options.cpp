/*
 * Reads the arguments once from left to right into RunOptions and throws at the first one it
 * cannot use. A repeated option replaces its earlier value, whereas a second scenario is refused.
 */
#include "tools/tolvane-sim/options.h"

namespace tolvane::tools {

RunOptions ParseOptions(const std::vector<std::string>& arguments) {
    RunOptions options;
    bool has_scenario = false;
    for (std::size_t at = 0; at < arguments.size(); ++at) {
        const std::string& argument = arguments[at];
        // Moves `at` onto the value, and the loop then steps past it: for "--edition german
        // x.json" it goes from 0 to 1, then to 2. The value may itself begin with a dash.
        const auto operand = [&]() -> const std::string& {
            if (at + 1 == arguments.size()) throw UsageError(argument + " needs a value");
            return arguments[++at];
        };
        if (argument == "--help" || argument == "-h") {
            options.help = true;
        } else if (argument == "--check") {
            options.check = true;
        } else if (argument == "--edition") {
            const std::string& edition = operand();
            if (edition != "english" && edition != "german") {
                throw UsageError("--edition must be english or german, not \"" + edition + "\"");
            }
            options.edition = edition;
        } else if (argument == "--transcript") {
            options.transcript_path = operand();
        } else if (argument.size() > 1 && argument.front() == '-') {
            // A lone "-" does not come here but counts as a scenario path.
            throw UsageError("unknown option " + argument);
        } else if (has_scenario) {
            throw UsageError("one scenario at a time");
        } else {
            options.scenario_path = argument;
            has_scenario = true;
        }
    }
    // Can only be judged once all arguments are read, since --help may come last.
    if (!has_scenario && !options.help) throw UsageError("no scenario given");
    return options;
}

}  // namespace tolvane::tools
