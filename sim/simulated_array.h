// The arrays of doubles the simulated host places in by-reference slots, counted as held
// until their owner destroys them.
#pragma once

#include <memory>
#include <vector>

#include "host/automation/value.h"
#include "sim/host_state.h"

namespace tolvane::sim {

class SimulatedArray final : public automation::HostArray {
public:
    SimulatedArray(std::shared_ptr<HostState> state, std::vector<double> values);
    ~SimulatedArray() override;
    SimulatedArray(const SimulatedArray&) = delete;
    SimulatedArray& operator=(const SimulatedArray&) = delete;

    std::size_t size() const override { return values_.size(); }
    const std::vector<double>& Values() const { return values_; }

private:
    std::shared_ptr<HostState> state_;
    std::vector<double> values_;
};

// Writes a non-zero value into every by-reference number of the arguments and places an array
// in every array slot, as the host does for its property readings and computations.
void FillOutputs(const std::shared_ptr<HostState>& state,
                 const std::vector<automation::Value>& arguments);

}  // namespace tolvane::sim
