// An interface identifier, laid out as a COM GUID so that each platform can map it one to one.
#pragma once

#include <array>
#include <cstdint>

namespace tolvane::automation {

struct InterfaceId {
    std::uint32_t data1 = 0;
    std::uint16_t data2 = 0;
    std::uint16_t data3 = 0;
    std::array<std::uint8_t, 8> data4{};

    friend bool operator==(const InterfaceId& a, const InterfaceId& b) {
        return a.data1 == b.data1 && a.data2 == b.data2 && a.data3 == b.data3 && a.data4 == b.data4;
    }
    friend bool operator!=(const InterfaceId& a, const InterfaceId& b) { return !(a == b); }
};

}  // namespace tolvane::automation
