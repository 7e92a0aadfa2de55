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

// A deferred fill-in is called only where it is the program's own code. Across processes the
// standard marshaller fills the record in on the host's side, and a pointer that comes through
// anyway is an address in the host's process. The system's libraries lie at the same address in
// every process, so such a pointer may well land in a module loaded here too: only the
// program's own image is taken as code it means to be called, and otherwise the record is read
// as it stands.
bool IsProgramCode(decltype(EXCEPINFO::pfnDeferredFillIn) fill_in) {
    HMODULE module = nullptr;
    return GetModuleHandleExW(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS |
                                  GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT,
                              reinterpret_cast<LPCWSTR>(fill_in), &module) != 0 &&
           module == GetModuleHandleW(nullptr);
}

// The argument's position in the call, from 1; rgvarg holds the last argument first. 0 when
// the host named none, or one the call does not have.
std::uint32_t ArgumentPosition(UINT argument_error, UINT argument_count) {
    if (argument_error >= argument_count) return 0;
    return argument_count - argument_error;
}

}  // namespace

automation::Failure HresultFailure(HRESULT result) {
    return {static_cast<std::int32_t>(result), {}};
}

automation::Failure DispatchFailure(HRESULT result, EXCEPINFO& exception, UINT argument_error,
                                    UINT argument_count) {
    if (result == DISP_E_TYPEMISMATCH || result == DISP_E_PARAMNOTFOUND) {
        automation::Failure failure = HresultFailure(result);
        failure.argument = ArgumentPosition(argument_error, argument_count);
        return failure;
    }
    if (result != DISP_E_EXCEPTION) return HresultFailure(result);
    if (exception.pfnDeferredFillIn != nullptr && IsProgramCode(exception.pfnDeferredFillIn)) {
        exception.pfnDeferredFillIn(&exception);
    }
    const BSTR description = exception.bstrDescription;
    return {static_cast<std::int32_t>(ExceptionNumber(exception)),
            windows::Narrow(description, description ? SysStringLen(description) : 0),
            /*reported_by_host=*/true};
}

}  // namespace tolvane::com
