// Reading the fields of a scenario's JSON objects, each checked for its form, with every fault
// named by the scenario's source on one line.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <limits>
#include <optional>
#include <string>
#include <type_traits>

#include <nlohmann/json.hpp>

#include "host/automation/failure.h"
#include "sim/fault_plan.h"

namespace tolvane::sim {

class FieldReader {
public:
    explicit FieldReader(std::string source) : source_(std::move(source)) {}

    // Throws ScenarioError: "SOURCE: fault".
    [[noreturn]] void Fail(const std::string& fault) const;

    // Stand-ins for missing fields; references to them outlive every read.
    static const nlohmann::json& EmptyObject();
    static const nlohmann::json& EmptyArray();
    static const nlohmann::json& Null();

    // A field that is missing or null stands for its default.
    static const nlohmann::json& Member(const nlohmann::json& object, const char* name,
                                        const nlohmann::json& fallback);

    // A bool, a std::string, a std::int64_t or a double; nothing when missing or null.
    template <typename T>
    std::optional<T> Field(const nlohmann::json& object, const char* name,
                           const std::string& where) const {
        const nlohmann::json& value = Member(object, name, Null());
        if (value.is_null()) return std::nullopt;
        if (!HasForm<T>(value)) Fail(where + ": \"" + name + "\" must be " + FormName<T>());
        return value.get<T>();
    }

    // A field that counts: a 64-bit integer, not negative.
    std::optional<std::int64_t> Count(const nlohmann::json& object, const char* name,
                                      const std::string& where) const;
    // The object's fields must all be among `known`.
    void CheckFields(const nlohmann::json& object, std::initializer_list<const char*> known,
                     const std::string& where) const;
    // A fault's "skip" and "times".
    CallWindow Window(const nlohmann::json& fault, const std::string& where) const;
    // A fault's "error": a 32-bit number, signed or unsigned, and a description.
    automation::Failure Error(const nlohmann::json& error, const std::string& fault_where) const;

private:
    template <typename T>
    static bool HasForm(const nlohmann::json& value) {
        if constexpr (std::is_same_v<T, bool>) return value.is_boolean();
        if constexpr (std::is_same_v<T, std::string>) return value.is_string();
        // An unsigned number beyond int64 would wrap around to a negative one.
        if constexpr (std::is_same_v<T, std::int64_t>) {
            constexpr auto kLargest =
                static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max());
            return value.is_number_integer() &&
                   !(value.is_number_unsigned() && value.get<std::uint64_t>() > kLargest);
        }
        if constexpr (std::is_same_v<T, double>) return value.is_number();
    }

    template <typename T>
    static const char* FormName() {
        if constexpr (std::is_same_v<T, bool>) return "true or false";
        if constexpr (std::is_same_v<T, std::string>) return "a text";
        if constexpr (std::is_same_v<T, std::int64_t>) return "a 64-bit integer";
        if constexpr (std::is_same_v<T, double>) return "a number";
    }

    std::string source_;
};

}  // namespace tolvane::sim
