// Conversion of scenario values to what the host hands the program.
#include "sim/host_value.h"

#include <limits>
#include <type_traits>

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

std::optional<HostValue> ResultFromJson(const nlohmann::json& json) {
    if (json.is_null()) return HostValue(EmptyReference{});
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
