// How the simulated host words a set-up step that Windows refused: the step and its code.
#pragma once

#include <windows.h>

#include <string>

namespace tolvane::hostsim {

// A failure code as Windows documents it: "0x80004005".
std::string CodeText(HRESULT code);

std::string StepFailed(const std::string& step, HRESULT result);
// For Win32 functions that report through GetLastError.
std::string StepFailedWithLastError(const std::string& step);

}  // namespace tolvane::hostsim
