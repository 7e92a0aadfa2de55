// Set-up failures worded with their code in the hexadecimal form Windows documents.
#include "tools/hostsim/step_failure.h"

#include <cstdio>

namespace tolvane::hostsim {

std::string CodeText(HRESULT code) {
    char text[16];
    std::snprintf(text, sizeof text, "0x%08lX", static_cast<unsigned long>(code));
    return text;
}

std::string StepFailed(const std::string& step, HRESULT result) {
    return step + " failed with " + CodeText(result);
}

std::string StepFailedWithLastError(const std::string& step) {
    return StepFailed(step, HRESULT_FROM_WIN32(GetLastError()));
}

}  // namespace tolvane::hostsim
