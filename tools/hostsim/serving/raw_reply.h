// A call answered as a scenario's raw answer says, in place of the simulated host's own
// outcome: its by-reference arguments written back as the values given, whatever their type,
// then the exception raised or the result given.
#pragma once

#include <windows.h>

#include "sim/raw_answer.h"
#include "tools/hostsim/records/run_record.h"

namespace tolvane::hostsim {

// Gives the call's HRESULT. Each array handed over is held by the program from then on, until
// the watch sees it destroyed; a write to an argument that the call does not pass by reference
// is the scenario's own fault, a violation of the run.
HRESULT ReplyRaw(const sim::RawAnswer& answer, DISPPARAMS& parameters, VARIANT* result,
                 EXCEPINFO* exception, RunRecord& record);

}  // namespace tolvane::hostsim
