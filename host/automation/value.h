// The values exchanged with a host by late-bound automation, with the standard type codes.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <variant>

#include "host/automation/object.h"

namespace tolvane::automation {

// An array of doubles that a host placed in a by-reference slot. Its owner releases it by
// destroying it; how the elements are held is the platform's affair.
class HostArray {
public:
    virtual ~HostArray() = default;
    virtual std::size_t size() const = 0;
};

// A by-reference array-of-doubles argument: empty on entry, the host may place an array there.
using DoubleArraySlot = std::unique_ptr<HostArray>;

enum class VarType : std::uint16_t {
    Empty = 0,
    Null = 1,
    Int16 = 2,
    Int32 = 3,
    Double = 5,
    Text = 8,
    Object = 9,
    Boolean = 11,
    Int32Ref = 0x4003,
    DoubleRef = 0x4005,
    DoubleArrayRef = 0x6005,
};

// A value of a type the program never reads (null, a date, an error code and the like), held
// by its type code alone: a result that the program discards is then no failure, and one it
// converts is a type mismatch.
struct OtherValue {
    std::uint16_t type_code;
};

// One automation value. By-reference alternatives point at a variable of the caller, which
// outlives the call.
class Value {
public:
    Value() = default;
    Value(std::int16_t v) : data_(v) {}
    Value(std::int32_t v) : data_(v) {}
    Value(double v) : data_(v) {}
    Value(bool v) : data_(v) {}
    Value(std::string v) : data_(std::move(v)) {}
    Value(const char* v) : data_(std::string(v)) {}
    Value(ObjectRef v) : data_(std::move(v)) {}
    Value(std::int32_t* v) : data_(v) {}
    Value(double* v) : data_(v) {}
    Value(DoubleArraySlot* v) : data_(v) {}
    Value(OtherValue v) : data_(v) {}

    VarType type() const {
        if (const auto* other = std::get_if<OtherValue>(&data_)) {
            return static_cast<VarType>(other->type_code);
        }
        return kTypes[data_.index()];
    }
    bool empty() const { return type() == VarType::Empty; }

    template <typename T>
    bool holds() const {
        return std::holds_alternative<T>(data_);
    }
    template <typename T>
    const T& as() const {
        return std::get<T>(data_);
    }
    template <typename T>
    T& as() {
        return std::get<T>(data_);
    }

private:
    using Data = std::variant<std::monostate, std::int16_t, std::int32_t, double, bool, std::string,
                              ObjectRef, std::int32_t*, double*, DoubleArraySlot*, OtherValue>;
    // The type of each alternative; an other value carries its own.
    static constexpr VarType kTypes[] = {
        VarType::Empty,     VarType::Int16,          VarType::Int32,  VarType::Double,
        VarType::Boolean,   VarType::Text,           VarType::Object, VarType::Int32Ref,
        VarType::DoubleRef, VarType::DoubleArrayRef, VarType::Null};
    static_assert(std::size(kTypes) == std::variant_size_v<Data>);

    Data data_;
};

}  // namespace tolvane::automation
