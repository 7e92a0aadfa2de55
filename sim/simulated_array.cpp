// Counted host arrays, and the outputs of the host's property calls.
#include "sim/simulated_array.h"

#include <utility>

namespace tolvane::sim {

using automation::DoubleArraySlot;
using automation::Value;
using automation::VarType;

SimulatedArray::SimulatedArray(std::shared_ptr<HostState> state, std::vector<double> values)
    : state_(std::move(state)), values_(std::move(values)) {
    ++state_->held;
}

SimulatedArray::~SimulatedArray() { --state_->held; }

void FillOutputs(const std::shared_ptr<HostState>& state, const std::vector<Value>& arguments) {
    // Distinct values per position, so that a caller reading the wrong one is told apart.
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const double value = 1.0 + static_cast<double>(i) / 8;
        switch (arguments[i].type()) {
            case VarType::Int32Ref:
                *arguments[i].as<std::int32_t*>() = static_cast<std::int32_t>(i) + 1;
                break;
            case VarType::DoubleRef:
                *arguments[i].as<double*>() = value;
                break;
            case VarType::DoubleArrayRef:
                *arguments[i].as<DoubleArraySlot*>() = std::make_unique<SimulatedArray>(
                    state, std::vector<double>{value, value + 1, value + 2});
                break;
            default:
                break;
        }
    }
}

}  // namespace tolvane::sim
