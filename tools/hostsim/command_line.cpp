// Options first or last, in any order; exactly one scenario.
#include "tools/hostsim/command_line.h"

namespace tolvane::hostsim {

namespace {
unsigned Seconds(const std::string& text) {
    std::size_t used = 0;
    unsigned long seconds = 0;
    try {
        seconds = std::stoul(text, &used);
    } catch (const std::exception&) {
        used = 0;
    }
    if (used != text.size() || seconds == 0 || seconds > 3600) {
        throw UsageError("--timeout takes seconds from 1 to 3600, not \"" + text + "\"");
    }
    return static_cast<unsigned>(seconds);
}
}  // namespace

CommandLine ParseCommandLine(const std::vector<std::string>& arguments) {
    CommandLine line;
    bool has_scenario = false;
    for (std::size_t at = 0; at < arguments.size(); ++at) {
        const std::string& argument = arguments[at];
        const auto operand = [&]() -> const std::string& {
            if (at + 1 == arguments.size()) throw UsageError(argument + " needs a value");
            return arguments[++at];
        };
        if (argument == "--help" || argument == "-h") {
            line.help = true;
        } else if (argument == "--check") {
            line.check = true;
        } else if (argument == "--edition") {
            const std::string& edition = operand();
            if (edition != "english" && edition != "german") {
                throw UsageError("--edition must be english or german, not \"" + edition + "\"");
            }
            line.edition = edition;
        } else if (argument == "--program") {
            line.program = operand();
        } else if (argument == "--transcript") {
            line.transcript_path = operand();
        } else if (argument == "--pictures") {
            line.picture_directory = operand();
        } else if (argument == "--timeout") {
            line.timeout_seconds = Seconds(operand());
        } else if (argument.size() > 1 && argument.front() == '-') {
            throw UsageError("unknown option " + argument);
        } else if (has_scenario) {
            throw UsageError("one scenario at a time");
        } else {
            line.scenario_path = argument;
            has_scenario = true;
        }
    }
    if (!has_scenario && !line.help) throw UsageError("no scenario given");
    return line;
}

}  // namespace tolvane::hostsim
