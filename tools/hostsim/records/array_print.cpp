#include "tools/hostsim/records/array_print.h"

#include <cstddef>
#include <cstring>

namespace tolvane::hostsim {

namespace {

constexpr USHORT kElementKinds = FADF_RECORD | FADF_HAVEIID | FADF_HAVEVARTYPE | FADF_BSTR |
                                 FADF_UNKNOWN | FADF_DISPATCH | FADF_VARIANT;
constexpr USHORT kPointerElements =
    FADF_RECORD | FADF_BSTR | FADF_UNKNOWN | FADF_DISPATCH | FADF_VARIANT;
// Larger than any array a scenario can give (16 Mi elements of 8 bytes), so that a broken
// descriptor is never read for gigabytes.
constexpr std::uint64_t kLargestData = 1ull << 27;

}  // namespace

bool ArrayPrint::operator==(const ArrayPrint& other) const {
    if (dimensions != other.dimensions || kind != other.kind || type != other.type ||
        element_size != other.element_size || data != other.data ||
        bounds.size() != other.bounds.size()) {
        return false;
    }
    for (std::size_t i = 0; i < bounds.size(); ++i) {
        if (bounds[i].cElements != other.bounds[i].cElements ||
            bounds[i].lLbound != other.bounds[i].lLbound) {
            return false;
        }
    }
    return true;
}

std::optional<ArrayPrint> ReadArrayPrint(std::uintptr_t array, const MemoryReader& read) {
    SAFEARRAY descriptor{};
    if (array == 0 || !read(array, &descriptor, offsetof(SAFEARRAY, rgsabound)))
        return std::nullopt;
    ArrayPrint print;
    print.dimensions = descriptor.cDims;
    print.kind = descriptor.fFeatures & kElementKinds;
    print.element_size = descriptor.cbElements;
    // The element type stands in the four bytes before the descriptor.
    DWORD type = 0;
    if ((descriptor.fFeatures & FADF_HAVEVARTYPE) != 0 &&
        !read(array - sizeof type, &type, sizeof type)) {
        return std::nullopt;
    }
    print.type = static_cast<VARTYPE>(type);
    print.bounds.resize(descriptor.cDims);
    if (descriptor.cDims == 0 || !read(array + offsetof(SAFEARRAY, rgsabound), print.bounds.data(),
                                       print.bounds.size() * sizeof(SAFEARRAYBOUND))) {
        return std::nullopt;
    }
    if ((descriptor.fFeatures & kPointerElements) != 0) return print;
    std::uint64_t size = descriptor.cbElements;
    for (const SAFEARRAYBOUND& bound : print.bounds) {
        size *= bound.cElements;
        if (size > kLargestData) return std::nullopt;
    }
    print.data.resize(static_cast<std::size_t>(size));
    const auto data = reinterpret_cast<std::uintptr_t>(descriptor.pvData);
    if (size > 0 && !read(data, print.data.data(), print.data.size())) return std::nullopt;
    return print;
}

std::optional<ArrayPrint> PrintOf(const SAFEARRAY* array) {
    return ReadArrayPrint(reinterpret_cast<std::uintptr_t>(array),
                          [](std::uintptr_t address, void* into, std::size_t size) {
                              std::memcpy(into, reinterpret_cast<const void*>(address), size);
                              return true;
                          });
}

nlohmann::json PrintJson(const ArrayPrint& print) {
    nlohmann::json bounds = nlohmann::json::array();
    for (const SAFEARRAYBOUND& bound : print.bounds) {
        bounds.push_back({bound.cElements, bound.lLbound});
    }
    return {{"dimensions", print.dimensions},     {"kind", print.kind}, {"type", print.type},
            {"element_size", print.element_size}, {"bounds", bounds},   {"data", print.data}};
}

ArrayPrint PrintFromJson(const nlohmann::json& json) {
    ArrayPrint print;
    print.dimensions = json.at("dimensions").get<USHORT>();
    print.kind = json.at("kind").get<USHORT>();
    print.type = json.at("type").get<VARTYPE>();
    print.element_size = json.at("element_size").get<ULONG>();
    for (const nlohmann::json& bound : json.at("bounds")) {
        print.bounds.push_back({bound.at(0).get<ULONG>(), bound.at(1).get<LONG>()});
    }
    print.data = json.at("data").get<std::vector<BYTE>>();
    return print;
}

}  // namespace tolvane::hostsim
