// An interface id read from the registry form in which a type library registers it,
// {XXXXXXXX-XXXX-XXXX-XXXX-XXXXXXXXXXXX}, so that tests pin ids as text of their own. Read at
// compile time where the result is constexpr: a malformed id does not build.
#pragma once

#include <cstddef>
#include <cstdint>
#include <stdexcept>

#include "host/automation/interface_id.h"

namespace tolvane::test_support {

namespace interface_id_text {

constexpr std::uint32_t HexDigit(char c) {
    if (c >= '0' && c <= '9') return static_cast<std::uint32_t>(c - '0');
    if (c >= 'A' && c <= 'F') return static_cast<std::uint32_t>(c - 'A' + 10);
    if (c >= 'a' && c <= 'f') return static_cast<std::uint32_t>(c - 'a' + 10);
    throw std::invalid_argument("an interface id holds a character that is no hexadecimal digit");
}

constexpr std::uint32_t Hex(const char* text, std::size_t first, std::size_t digits) {
    std::uint32_t value = 0;
    for (std::size_t i = first; i < first + digits; ++i) value = value * 16 + HexDigit(text[i]);
    return value;
}

constexpr void Expect(const char* text, std::size_t at, char c) {
    if (text[at] != c) throw std::invalid_argument("an interface id is not in registry form");
}

}  // namespace interface_id_text

constexpr automation::InterfaceId InterfaceIdFrom(const char (&text)[39]) {
    using interface_id_text::Expect;
    using interface_id_text::Hex;
    Expect(text, 0, '{');
    Expect(text, 9, '-');
    Expect(text, 14, '-');
    Expect(text, 19, '-');
    Expect(text, 24, '-');
    Expect(text, 37, '}');
    automation::InterfaceId id;
    id.data1 = Hex(text, 1, 8);
    id.data2 = static_cast<std::uint16_t>(Hex(text, 10, 4));
    id.data3 = static_cast<std::uint16_t>(Hex(text, 15, 4));
    for (std::size_t i = 0; i < 8; ++i) {
        const std::size_t at = i < 2 ? 20 + 2 * i : 25 + 2 * (i - 2);
        id.data4[i] = static_cast<std::uint8_t>(Hex(text, at, 2));
    }
    return id;
}

}  // namespace tolvane::test_support
