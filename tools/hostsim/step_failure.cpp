// Set-up failures worded with their code in the hexadecimal form Windows documents.
#include "tools/hostsim/step_failure.h"

#include <cstdio>

namespace tolvane::hostsim {

std::string StepFailed(const std::string& step, HRESULT result) {
    char code[16];
    std::snprintf(code, sizeof code, "0x%08lX", static_cast<unsigned long>(result));
    return step + " failed with " + code;
}

std::string StepFailedWithLastError(const std::string& step) {
    return StepFailed(step, HRESULT_FROM_WIN32(GetLastError()));
}

}  // namespace tolvane::hostsim
