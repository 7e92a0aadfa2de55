/*
 * Copies interface ids field by field, the three integers by value and the last eight bytes raw.
 */
#include "host/com/interface_guid.h"

#include <cstring>

namespace tolvane::com {

GUID ToGuid(const automation::InterfaceId& id) {
    GUID guid{};
    guid.Data1 = id.data1;
    guid.Data2 = id.data2;
    guid.Data3 = id.data3;
    // Data4 is an array, so sizeof gives its full eight bytes.
    std::memcpy(guid.Data4, id.data4.data(), sizeof guid.Data4);
    return guid;
}

automation::InterfaceId ToInterfaceId(REFGUID guid) {
    automation::InterfaceId id;
    id.data1 = guid.Data1;
    id.data2 = guid.Data2;
    id.data3 = guid.Data3;
    std::memcpy(id.data4.data(), guid.Data4, sizeof guid.Data4);
    return id;
}

}  // namespace tolvane::com
