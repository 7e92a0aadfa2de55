// Failures of automation calls as the core's Failure values.
#include "host/com/dispatch_failure.h"

#include "windows/wide_text.h"

namespace tolvane::com {

namespace {

// An object that raised an exception tells its number either as an HRESULT or as a 16-bit
// code of its own, which automation clients report in the interface range.
HRESULT ExceptionNumber(const EXCEPINFO& exception) {
    if (exception.scode != 0) return exception.scode;
    if (exception.wCode != 0) return MAKE_HRESULT(SEVERITY_ERROR, FACILITY_ITF, exception.wCode);
    return DISP_E_EXCEPTION;
}

}  // namespace

automation::Failure HresultFailure(HRESULT result) {
    return {static_cast<std::int32_t>(result), {}};
}

automation::Failure DispatchFailure(HRESULT result, EXCEPINFO& exception) {
    if (result != DISP_E_EXCEPTION) return HresultFailure(result);
    if (exception.pfnDeferredFillIn != nullptr) exception.pfnDeferredFillIn(&exception);
    const BSTR description = exception.bstrDescription;
    return {static_cast<std::int32_t>(ExceptionNumber(exception)),
            win32::Narrow(description, description ? SysStringLen(description) : 0),
            /*reported_by_host=*/true};
}

}  // namespace tolvane::com
