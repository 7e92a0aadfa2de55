// An interface identifier, laid out as a COM GUID so that each platform can map it one to one.
#pragma once

#include <array>
#include <cstdint>
#include <cstdio>
#include <string>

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

    // The registry form: {XXXXXXXX-XXXX-XXXX-XXXX-XXXXXXXXXXXX}.
    std::string ToString() const {
        char text[39];
        std::snprintf(text, sizeof text, "{%08X-%04X-%04X-%02X%02X-%02X%02X%02X%02X%02X%02X}",
                      static_cast<unsigned>(data1), data2, data3, data4[0], data4[1], data4[2],
                      data4[3], data4[4], data4[5], data4[6], data4[7]);
        return text;
    }
};

}  // namespace tolvane::automation
