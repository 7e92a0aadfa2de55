// Where this process was started from: hostsim starts itself again from there, and finds the
// programs beside it.
#pragma once

#include <windows.h>

#include <string>

namespace tolvane::windows {

// The path of this process's executable, within MAX_PATH characters.
inline std::wstring OwnPath() {
    std::wstring path(MAX_PATH, L'\0');
    path.resize(GetModuleFileNameW(nullptr, path.data(), MAX_PATH));
    return path;
}

}  // namespace tolvane::windows
