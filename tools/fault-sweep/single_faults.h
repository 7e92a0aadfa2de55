// The runs of one fault each: for every call that a clean run makes, of every host-link
// operation and of the platform, a run where that call alone goes wrong, once per effect.
#pragma once

#include <functional>

#include "tools/fault-sweep/configs.h"
#include "tools/fault-sweep/sweep_run.h"

namespace tolvane::sweep {

// The clean run must have recorded its calls.
void ForEachSingleFault(const Config& config, const tools::RunResult& clean,
                        const std::function<void(const SweepRun&)>& play);

}  // namespace tolvane::sweep
