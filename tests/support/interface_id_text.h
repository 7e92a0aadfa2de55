// An interface id in registry form, for the tests' messages and the fake host's record.
#pragma once

#include <cstdio>
#include <string>

#include "host/automation/interface_id.h"

namespace tolvane::test_support {

// {XXXXXXXX-XXXX-XXXX-XXXX-XXXXXXXXXXXX}
inline std::string RegistryForm(const automation::InterfaceId& id) {
    char text[39];
    std::snprintf(text, sizeof text, "{%08X-%04X-%04X-%02X%02X-%02X%02X%02X%02X%02X%02X}",
                  static_cast<unsigned>(id.data1), id.data2, id.data3, id.data4[0], id.data4[1],
                  id.data4[2], id.data4[3], id.data4[4], id.data4[5], id.data4[6], id.data4[7]);
    return text;
}

}  // namespace tolvane::test_support
