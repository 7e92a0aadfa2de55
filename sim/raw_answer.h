// Answers given as raw automation values, beyond what the simulated host's own values express:
// any type code, numbers of every automation type, values by reference, texts with any UTF-16
// code units, arrays of any shape, by-reference arguments written back as other types, and
// exceptions of every shape. The simulated host only carries them: hostsim, which serves the
// host over COM, puts them into the VARIANTs and EXCEPINFOs of the call.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include <nlohmann/json.hpp>

namespace tolvane::sim {

class FieldReader;  // field_reader.h

// The type codes' flags and the base types that carry content.
namespace raw_types {
inline constexpr std::uint16_t kArray = 0x2000;
inline constexpr std::uint16_t kByReference = 0x4000;
inline constexpr std::uint16_t kBaseMask = 0x0FFF;
inline constexpr std::uint16_t kText = 8;
inline constexpr std::uint16_t kVariant = 12;
}  // namespace raw_types

// UTF-8, or UTF-16 code units for what UTF-8 cannot hold, such as a lone surrogate.
using RawText = std::variant<std::string, std::u16string>;
// A number as the scenario writes it: a whole number, signed or unsigned, or a double.
using RawNumber = std::variant<std::int64_t, std::uint64_t, double>;
using RawElement = std::variant<RawNumber, RawText>;

// One dimension of an array.
struct RawBound {
    std::int32_t lower = 0;
    std::uint32_t count = 0;
};

struct RawValue {
    std::uint16_t type = 0;  // the VARIANT's type code, array and by-reference flags included
    // The content, by the base type: a number for the numeric types, a text for a text, the
    // VARIANT pointed at for a VARIANT by reference; none for any other type, whose content is
    // all zero bits.
    std::optional<RawNumber> number;
    std::optional<RawText> text;
    std::shared_ptr<const RawValue> pointee;
    // An array: its dimensions, the first first, and its elements, repeated over all of them;
    // without elements every element is zero bits.
    std::vector<RawBound> bounds;
    std::vector<RawElement> elements;
};

// A by-reference argument, counted from 1, written back as this value.
struct RawWrite {
    std::uint32_t position = 0;
    RawValue value;
};

// An exception as an automation object raises it, field by field.
struct RawException {
    std::int32_t scode = 0;
    std::uint16_t wcode = 0;
    std::optional<RawText> source;
    std::optional<RawText> description;
    // The record names a function to fill it in later, an address in the host's process.
    bool deferred_fill_in = false;
};

// How a caught call is answered: its by-reference arguments written, then the exception
// raised or, without one, the result given.
struct RawAnswer {
    RawValue result;  // empty unless given
    std::vector<RawWrite> writes;
    std::optional<RawException> exception;
};

// A fault's "raw", checked field by field; `reader` fails with the scenario's source.
RawAnswer ReadRawAnswer(const FieldReader& reader, const nlohmann::json& raw,
                        const std::string& where);

}  // namespace tolvane::sim
