// The host's interface table and the mapping between our interface ids and COM's GUIDs.
#include "tools/hostsim/host_interfaces.h"

#include <algorithm>
#include <cstring>

#include "platform/win32/wide_text.h"
#include "sim/host_declarations.h"

namespace tolvane::hostsim {

// The simulated host's own declarations name the interfaces and give their ids; which way a
// scenario declares the members changes neither.
const std::vector<HostInterface>& HostInterfaces() {
    static const std::vector<HostInterface> interfaces = [] {
        const sim::HostDeclarations declarations{sim::DeclarationChoices{}};
        std::vector<HostInterface> described;
        for (const auto& declared : declarations.Interfaces()) {
            described.push_back({win32::Widen(declared.name), declared.id});
        }
        return described;
    }();
    return interfaces;
}

GUID ToGuid(const automation::InterfaceId& id) {
    GUID guid{};
    guid.Data1 = id.data1;
    guid.Data2 = id.data2;
    guid.Data3 = id.data3;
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

bool IsHostInterface(REFGUID guid) {
    const automation::InterfaceId id = ToInterfaceId(guid);
    const auto& interfaces = HostInterfaces();
    return std::any_of(interfaces.begin(), interfaces.end(),
                       [&](const HostInterface& known) { return known.id == id; });
}

}  // namespace tolvane::hostsim
