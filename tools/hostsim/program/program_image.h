// Reading the program's own address space: where a function of one of its libraries lies.
#pragma once

#include <windows.h>

#include <cstddef>
#include <cstdint>
#include <optional>

namespace tolvane::hostsim {

// Copies `size` bytes at `address` of the process; false when any of them cannot be read.
bool ReadFrom(HANDLE process, std::uintptr_t address, void* into, std::size_t size);

template <typename T>
bool ReadFrom(HANDLE process, std::uintptr_t address, T& into) {
    return ReadFrom(process, address, &into, sizeof into);
}

// Whether the library loaded at `base` in the process is the one named `library`.
bool IsLibrary(HANDLE process, std::uintptr_t base, const char* library);

// Where `function` of `library`, loaded at `base` in the process, lies there: its place in the
// library is taken from our own copy of the same file, and the first bytes of the code there
// must agree with ours. Nothing when they do not.
std::optional<std::uintptr_t> FunctionInProgram(HANDLE process, std::uintptr_t base,
                                                const char* library, const char* function);

}  // namespace tolvane::hostsim
