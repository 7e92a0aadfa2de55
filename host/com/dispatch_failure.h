// The failure of an automation call, from the HRESULT and the exception the object raised.
#pragma once

#include <windows.h>

#include "host/automation/failure.h"

namespace tolvane::com {

// What Invoke's argument in error holds until a host names one; no call has that many.
inline constexpr UINT kNoArgumentNamed = static_cast<UINT>(-1);

// An exception (DISP_E_EXCEPTION) gives its own number and description, deferred fill-in
// honoured where it is code of this process; any other HRESULT is the number, left without
// description for our wording. A type mismatch or a missing parameter also carries the argument the
// host named in `argument_error`, an index into the `argument_count` arguments as they lie in
// rgvarg.
automation::Failure DispatchFailure(HRESULT result, EXCEPINFO& exception, UINT argument_error,
                                    UINT argument_count);

// A failed COM call other than Invoke: only the HRESULT.
automation::Failure HresultFailure(HRESULT result);

}  // namespace tolvane::com
