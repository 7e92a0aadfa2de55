// The program's address space read from outside: bytes copied out of it, a library told by the
// name in its export directory, which every DLL carries in its image, and a function of one of
// its libraries found where our own copy of the library has it, if the code there is the same.
#include "tools/hostsim/program/program_image.h"

#include <cstring>

namespace tolvane::hostsim {

namespace {

// The code bytes compared: enough to tell two builds of a function apart.
constexpr std::size_t kComparedBytes = 16;

}  // namespace

bool IsLibrary(HANDLE process, std::uintptr_t base, const char* library) {
    char name[64] = {};
    if (std::strlen(library) >= sizeof name) return false;
    IMAGE_DOS_HEADER dos{};
    if (!ReadFrom(process, base, dos) || dos.e_magic != IMAGE_DOS_SIGNATURE) return false;
    IMAGE_NT_HEADERS64 headers{};
    if (!ReadFrom(process, base + static_cast<std::uintptr_t>(dos.e_lfanew), headers) ||
        headers.Signature != IMAGE_NT_SIGNATURE) {
        return false;
    }
    const IMAGE_DATA_DIRECTORY& directory =
        headers.OptionalHeader.DataDirectory[IMAGE_DIRECTORY_ENTRY_EXPORT];
    IMAGE_EXPORT_DIRECTORY exports{};
    if (directory.VirtualAddress == 0 ||
        !ReadFrom(process, base + directory.VirtualAddress, exports)) {
        return false;
    }
    if (!ReadFrom(process, base + exports.Name, name, std::strlen(library) + 1)) return false;
    return _stricmp(name, library) == 0;
}

bool ReadFrom(HANDLE process, std::uintptr_t address, void* into, std::size_t size) {
    SIZE_T read = 0;
    return ReadProcessMemory(process, reinterpret_cast<const void*>(address), into, size, &read) &&
           read == size;
}

std::optional<std::uintptr_t> FunctionInProgram(HANDLE process, std::uintptr_t base,
                                                const char* library, const char* function) {
    const HMODULE ours = GetModuleHandleA(library);
    const auto* entry =
        ours ? reinterpret_cast<const BYTE*>(GetProcAddress(ours, function)) : nullptr;
    if (entry == nullptr) return std::nullopt;
    const std::uintptr_t address = base + (entry - reinterpret_cast<const BYTE*>(ours));
    BYTE theirs[kComparedBytes];
    if (!ReadFrom(process, address, theirs) || std::memcmp(theirs, entry, sizeof theirs) != 0) {
        return std::nullopt;
    }
    return address;
}

}  // namespace tolvane::hostsim
