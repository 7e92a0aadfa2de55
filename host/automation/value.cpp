/*
 * Maps type codes to fixed names for diagnostics; the names are string literals, so callers never
 * free them.
 */
#include "host/automation/value.h"

namespace tolvane::automation {

const char* TypeName(VarType type) {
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
    // Reached by codes without an enumerator, which Value::type() can return because it casts an
    // OtherValue's raw code: 7 gives "Other", while 1 gives "Null".
    return "Other";
}

}  // namespace tolvane::automation
