// A function of a loaded library, looked up by name, for what not every Windows has or what a
// library of the tests exports.
#pragma once

#include <windows.h>

namespace tolvane::windows {

// The library's function of that name, of the type given; null for no library and where the
// library has no such function.
template <typename Function>
Function* ExportOf(HMODULE library, const char* name) {
    if (library == nullptr) return nullptr;
    // Through the generic function type, which converts to any other without a warning.
    return reinterpret_cast<Function*>(reinterpret_cast<void (*)()>(GetProcAddress(library, name)));
}

}  // namespace tolvane::windows
