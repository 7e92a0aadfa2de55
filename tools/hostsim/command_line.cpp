// Options first or last, in any order; exactly one scenario. Values are checked once all
// options are read.
#include "tools/hostsim/command_line.h"

namespace tolvane::hostsim {

namespace {

// The options that take a value, and where each value goes.
struct ValueOption {
    const char* name;
    std::optional<std::string> CommandLine::*value;
};
const ValueOption kValueOptions[] = {
    {"--edition", &CommandLine::edition},
    {"--program", &CommandLine::program},
    {"--transcript", &CommandLine::transcript_path},
    {"--pictures", &CommandLine::picture_directory},
    {"--timeout", &CommandLine::timeout},
};

const ValueOption* FindValueOption(const std::string& argument) {
    for (const ValueOption& option : kValueOptions) {
        if (argument == option.name) return &option;
    }
    return nullptr;
}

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

void CheckValues(CommandLine& line) {
    if (line.edition && *line.edition != "english" && *line.edition != "german") {
        throw UsageError("--edition must be english or german, not \"" + *line.edition + "\"");
    }
    if (line.timeout) line.timeout_seconds = Seconds(*line.timeout);
    if (line.scenario_path.empty() && !line.help) throw UsageError("no scenario given");
}

}  // namespace

CommandLine ParseCommandLine(const std::vector<std::string>& arguments) {
    CommandLine line;
    for (std::size_t at = 0; at < arguments.size(); ++at) {
        const std::string& argument = arguments[at];
        if (const ValueOption* option = FindValueOption(argument)) {
            if (at + 1 == arguments.size()) throw UsageError(argument + " needs a value");
            line.*(option->value) = arguments[++at];
        } else if (argument == "--help" || argument == "-h") {
            line.help = true;
        } else if (argument == "--check") {
            line.check = true;
        } else if (argument.size() > 1 && argument.front() == '-') {
            throw UsageError("unknown option " + argument);
        } else if (!line.scenario_path.empty()) {
            throw UsageError("one scenario at a time");
        } else {
            line.scenario_path = argument;
        }
    }
    CheckValues(line);
    return line;
}

}  // namespace tolvane::hostsim
