// A scenario that cannot be used, the simulated host's description in it included.
#pragma once

#include <stdexcept>

namespace tolvane::sim {

// what() names the file and the fault on one line.
class ScenarioError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace tolvane::sim
