// The command line of tolvane-sim.
#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace tolvane::tools {

inline constexpr char kUsage[] =
    "usage: tolvane-sim [--edition english|german] [--transcript FILE] [--check] SCENARIO.json";

// A command line that cannot be used; what() says why.
class UsageError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct RunOptions {
    std::optional<std::string> edition;          // overrides the scenario's edition
    std::optional<std::string> transcript_path;  // where the events are written
    bool check = false;                          // compare the events with the scenario's
    bool help = false;
    std::string scenario_path;
};

// The arguments after the program name. Throws UsageError.
RunOptions ParseOptions(const std::vector<std::string>& arguments);

}  // namespace tolvane::tools
