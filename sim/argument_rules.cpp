// The argument rules of a type-library host, parameter by parameter.
#include "sim/argument_rules.h"

#include <cstdio>

#include "sim/host_failures.h"

namespace tolvane::sim {

using automation::DoubleArraySlot;
using automation::OtherValue;
using automation::Value;
using automation::VarType;

namespace {

// A by-value double as the type information converts an argument to one: numbers and
// booleans (true is -1) by value or read through their reference, empty as 0. Null and arrays
// are no number. Texts (by the user's number format), objects (by their default member) and
// the types the program never sends are converted by a real host, but not by this one: it
// takes them as a call outside the contract.
std::variant<double, std::string> ToDouble(const Value& argument) {
    switch (argument.type()) {
        case VarType::Empty:
            return 0.0;
        case VarType::Int16:
            return static_cast<double>(argument.as<std::int16_t>());
        case VarType::Int32:
            return static_cast<double>(argument.as<std::int32_t>());
        case VarType::Double:
            return argument.as<double>();
        case VarType::Boolean:
            return argument.as<bool>() ? -1.0 : 0.0;
        case VarType::Int32Ref:
            if (const std::int32_t* variable = argument.as<std::int32_t*>()) {
                return static_cast<double>(*variable);
            }
            return std::string("points at no variable");
        case VarType::DoubleRef:
            if (const double* variable = argument.as<double*>()) return *variable;
            return std::string("points at no variable");
        case VarType::Null:
        case VarType::DoubleArrayRef:
            return std::string("is ") + ArgumentTypeName(argument.type()) + ", which is no number";
        case VarType::Text:
        case VarType::Object:
            break;
    }
    return std::string("is ") + ArgumentTypeName(argument.type()) +
           ", which the simulated host does not convert to a double";
}

// The argument as the parameter receives it, or why it is refused.
std::variant<Value, std::string> Take(ParameterType parameter, const Value& argument) {
    switch (parameter) {
        case ParameterType::Variant:
            return ArgumentCopy(argument);
        case ParameterType::Double: {
            auto converted = ToDouble(argument);
            if (const double* number = std::get_if<double>(&converted)) return Value(*number);
            return std::get<std::string>(std::move(converted));
        }
        case ParameterType::Int32Ref:
        case ParameterType::DoubleRef:
        case ParameterType::DoubleArrayRef:
            break;
    }
    // A by-value argument is refused too, though a type-library host may take it into a
    // variable of its own: what the member writes there would never reach the caller.
    if (static_cast<std::uint16_t>(argument.type()) == static_cast<std::uint16_t>(parameter)) {
        return ArgumentCopy(argument);
    }
    return std::string("is ") + ArgumentTypeName(argument.type()) + ", expected " +
           ParameterTypeName(parameter);
}

}  // namespace

std::string ArgumentTypeName(VarType type) {
    switch (type) {
        case VarType::Empty:
            return "Empty";
        case VarType::Null:
            return "Null";
        case VarType::Int16:
            return "Int16";
        case VarType::Int32:
            return "Int32";
        case VarType::Double:
            return "Double";
        case VarType::Text:
            return "Text";
        case VarType::Object:
            return "Object";
        case VarType::Boolean:
            return "Boolean";
        case VarType::Int32Ref:
            return "Int32Ref";
        case VarType::DoubleRef:
            return "DoubleRef";
        case VarType::DoubleArrayRef:
            return "DoubleArrayRef";
    }
    char code[24];
    std::snprintf(code, sizeof code, "type code 0x%04X", static_cast<unsigned>(type));
    return code;
}

const char* ParameterTypeName(ParameterType type) {
    switch (type) {
        case ParameterType::Variant:
            return "Variant";
        case ParameterType::Double:
            return "Double";
        case ParameterType::Int32Ref:
            return "Int32Ref";
        case ParameterType::DoubleRef:
            return "DoubleRef";
        case ParameterType::DoubleArrayRef:
            return "DoubleArrayRef";
    }
    return "Other";
}

TakenArguments TakeArguments(const std::vector<ParameterType>& parameters,
                             const std::vector<Value>& arguments) {
    std::vector<Value> taken;
    taken.reserve(arguments.size());
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        auto received = Take(parameters[i], arguments[i]);
        if (auto* reason = std::get_if<std::string>(&received)) {
            return ArgumentRefusal{host_failures::kTypeMismatch, i + 1, std::move(*reason)};
        }
        taken.push_back(std::get<Value>(std::move(received)));
    }
    return taken;
}

Value ArgumentCopy(const Value& argument) {
    if (argument.holds<OtherValue>()) return argument.as<OtherValue>();
    switch (argument.type()) {
        case VarType::Empty:
            return Value();
        case VarType::Int16:
            return argument.as<std::int16_t>();
        case VarType::Int32:
            return argument.as<std::int32_t>();
        case VarType::Double:
            return argument.as<double>();
        case VarType::Text:
            return argument.as<std::string>();
        case VarType::Boolean:
            return argument.as<bool>();
        case VarType::Int32Ref:
            return argument.as<std::int32_t*>();
        case VarType::DoubleRef:
            return argument.as<double*>();
        case VarType::DoubleArrayRef:
            return argument.as<DoubleArraySlot*>();
        case VarType::Null:
        case VarType::Object:
            break;
    }
    return OtherValue{static_cast<std::uint16_t>(argument.type())};
}

}  // namespace tolvane::sim
