// The command line the scenario runners share: one scenario, --edition, --locale,
// --declarations, --transcript, --check and --help, plus the value options a runner adds of its
// own.
#pragma once

#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "edition/editions.h"

namespace tolvane::runner {

// A command line that cannot be used; what() says why.
class UsageError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// An option of a runner's own that takes a value, such as "--program PATH".
struct ValueOption {
    const char* name;
    // Given the value once all options are read, where the option was given: stores it in the
    // runner's own options, or throws UsageError for a value the runner cannot use.
    std::function<void(const std::string& value)> take;
};

struct RunnerOptions {
    std::optional<edition::Edition> edition;  // overrides the scenario's edition
    std::optional<std::string> locale;        // overrides the scenario's locale
    // "--declarations Item=property,Models=collection": each overrides that field of the
    // scenario's host "declarations", in the order given.
    std::vector<std::pair<std::string, std::string>> declarations;
    std::optional<std::string> transcript_path;  // where the events are written
    bool check = false;                          // compare the events with the scenario's
    bool help = false;
    std::string scenario_path;
};

// The arguments after the program name: options first or last, in any order, and exactly one
// scenario unless help is asked for. Values are checked once all options are read. Throws
// UsageError.
RunnerOptions ParseRunnerOptions(const std::vector<std::string>& arguments,
                                 const std::vector<ValueOption>& own_options = {});

}  // namespace tolvane::runner
