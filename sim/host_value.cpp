// Conversion of scenario values to what the host hands the program.
#include "sim/host_value.h"

#include <limits>
#include <type_traits>
#include <utility>

namespace tolvane::sim {

using automation::ObjectRef;
using automation::Value;

std::optional<HostValue> KindFromJson(const nlohmann::json& json) {
    if (json.is_null()) return HostValue();
    if (json.is_boolean()) return HostValue(json.get<bool>());
    if (json.is_string()) return HostValue(json.get<std::string>());
    if (json.is_number_integer()) {
        // Unsigned and signed integers alike, compared as doubles so none wraps around.
        const double number = json.get<double>();
        if (number >= std::numeric_limits<std::int32_t>::min() &&
            number <= std::numeric_limits<std::int32_t>::max()) {
            return HostValue(static_cast<std::int32_t>(number));
        }
        return HostValue(number);
    }
    if (json.is_number()) return HostValue(json.get<double>());
    return std::nullopt;
}

namespace {

// The type codes of the values that carry nothing the program reads.
constexpr std::pair<const char*, std::uint16_t> kContentless[] = {
    {"null", 1},
    {"date", 7},
    {"error", 10},
};

// A value given by its type, for the types that no plain JSON value stands for.
std::optional<HostValue> TypedFromJson(const nlohmann::json& json) {
    const auto type = json.find("type");
    if (type == json.end() || !type->is_string()) return std::nullopt;
    if (*type == "int16") {
        const auto value = json.find("value");
        if (json.size() != 2 || value == json.end() || !value->is_number_integer()) {
            return std::nullopt;
        }
        // Compared as a double, so that no integer wraps around.
        const double number = value->get<double>();
        if (number < std::numeric_limits<std::int16_t>::min() ||
            number > std::numeric_limits<std::int16_t>::max()) {
            return std::nullopt;
        }
        return HostValue(static_cast<std::int16_t>(number));
    }
    if (json.size() != 1) return std::nullopt;
    if (*type == "empty") return HostValue();
    for (const auto& [name, code] : kContentless) {
        if (*type == name) return HostValue(automation::OtherValue{code});
    }
    return std::nullopt;
}

}  // namespace

std::optional<HostValue> ResultFromJson(const nlohmann::json& json) {
    if (json.is_null()) return HostValue(EmptyReference{});
    if (json.is_object()) return TypedFromJson(json);
    return KindFromJson(json);
}

Value ToValue(const HostValue& value) {
    return std::visit(
        [](const auto& held) -> Value {
            using Held = std::decay_t<decltype(held)>;
            if constexpr (std::is_same_v<Held, std::monostate>) {
                return Value();
            } else if constexpr (std::is_same_v<Held, EmptyReference>) {
                return Value(ObjectRef());
            } else {
                return Value(held);
            }
        },
        value);
}

bool EqualsNumber(const HostValue& value, double number) {
    if (const auto* integer = std::get_if<std::int32_t>(&value)) return *integer == number;
    if (const auto* real = std::get_if<double>(&value)) return *real == number;
    return false;
}

}  // namespace tolvane::sim
