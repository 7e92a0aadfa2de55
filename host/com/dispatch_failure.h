// The failure of an automation call, from the HRESULT and the exception the object raised.
#pragma once

#include <windows.h>

#include "host/automation/failure.h"

namespace tolvane::com {

// An exception (DISP_E_EXCEPTION) gives its own number and description, deferred fill-in
// honoured; any other HRESULT is the number, left without description for our wording.
automation::Failure DispatchFailure(HRESULT result, EXCEPINFO& exception);

// A failed COM call other than Invoke: only the HRESULT.
automation::Failure HresultFailure(HRESULT result);

}  // namespace tolvane::com
