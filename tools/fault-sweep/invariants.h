// What every run must show, whatever fails around it, judged from its events and the simulated
// host's own account: the completion notice once and last; each accepted computation for a
// part or sheet-metal part that held no physical properties, with a finite positive density
// that is the entry as the edition converts it; each prompt ending in a computation or in the
// invalid-density notice; the German edition silent about computed properties; no host
// reference or array left held; no call outside a member's contract.
#pragma once

#include <string>
#include <vector>

#include "tools/fault-sweep/edition_texts.h"
#include "tools/fault-sweep/entries.h"
#include "tools/tolvane-sim/scenario_run.h"

namespace tolvane::sweep {

// One line per broken promise; none for a good run, whose prompts were answered from `entries`
// (those of its locale). The run must have recorded its calls.
std::vector<std::string> BrokenPromises(const tools::RunResult& run, const EditionTexts& texts,
                                        const std::vector<Entry>& entries);

}  // namespace tolvane::sweep
