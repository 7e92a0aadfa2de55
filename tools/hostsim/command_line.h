// hostsim's command line.
#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace tolvane::hostsim {

inline constexpr char kUsage[] =
    "usage: hostsim [--edition english|german] [--program PATH] [--transcript FILE] [--check]\n"
    "               [--pictures DIR] [--timeout SECONDS] SCENARIO.json\n"
    "Serves the scenario's host over COM, runs the program, answers its dialogs and writes\n"
    "the transcript. The program is Tolvane.exe (english) or Tolvane_ohne.exe (german) next\n"
    "to hostsim.exe unless --program names one. --pictures saves a PNG of every dialog.\n"
    "Exit status: 0 passed, 1 transcript differs from \"expect\", 2 unusable scenario or\n"
    "command line, 3 host references left held, 4 call violations, 5 the run could not be made.";

class UsageError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct CommandLine {
    bool help = false;
    bool check = false;
    std::optional<std::string> edition;
    std::optional<std::string> program;
    std::optional<std::string> transcript_path;
    std::optional<std::string> picture_directory;
    std::optional<std::string> timeout;  // seconds, as given
    unsigned timeout_seconds = 60;
    std::string scenario_path;
};

// Throws UsageError for an unknown option, a missing value or a missing scenario.
CommandLine ParseCommandLine(const std::vector<std::string>& arguments);

}  // namespace tolvane::hostsim
