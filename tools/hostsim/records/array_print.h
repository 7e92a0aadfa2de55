// What tells the arrays of a raw answer apart once the program holds its copy of one: the
// shape, the kind of element and, for elements that are plain data, their bytes. Read alike
// from an array of hostsim's own and from one in the program's memory, so that the watch on
// the program checks off each array the program destroys.
#pragma once

#include <windows.h>

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include <nlohmann/json.hpp>

namespace tolvane::hostsim {

struct ArrayPrint {
    USHORT dimensions = 0;
    USHORT kind = 0;   // the features that name the element type
    VARTYPE type = 0;  // where the array records it
    ULONG element_size = 0;
    std::vector<SAFEARRAYBOUND> bounds;
    // The elements, unless they are texts, objects, VARIANTs or records, whose bytes are
    // pointers of one process only.
    std::vector<BYTE> data;

    bool operator==(const ArrayPrint& other) const;
};

// Copies `size` bytes at `address` into `into`; false when they cannot be read.
using MemoryReader = std::function<bool(std::uintptr_t address, void* into, std::size_t size)>;

// The print of the SAFEARRAY at `array`; nothing when it cannot be read whole.
std::optional<ArrayPrint> ReadArrayPrint(std::uintptr_t array, const MemoryReader& read);

// The print of an array of this process.
std::optional<ArrayPrint> PrintOf(const SAFEARRAY* array);

// A print as the host's own process sends it to hostsim's over their channel, and back.
nlohmann::json PrintJson(const ArrayPrint& print);
ArrayPrint PrintFromJson(const nlohmann::json& json);

}  // namespace tolvane::hostsim
