// The host's interface table and the mapping between our interface ids and COM's GUIDs.
#include "tools/hostsim/serving/host_interfaces.h"

#include <algorithm>

#include "sim/host_declarations.h"
#include "windows/wide_text.h"

namespace tolvane::hostsim {

// The simulated host's own declarations name the interfaces and give their ids; which way a
// scenario declares the members changes neither.
const std::vector<HostInterface>& HostInterfaces() {
    static const std::vector<HostInterface> interfaces = [] {
        const sim::HostDeclarations declarations{sim::DeclarationChoices{}};
        std::vector<HostInterface> described;
        for (const auto& declared : declarations.Interfaces()) {
            described.push_back({windows::Widen(declared.name), declared.id});
        }
        return described;
    }();
    return interfaces;
}

bool IsHostInterface(REFGUID guid) {
    const automation::InterfaceId id = com::ToInterfaceId(guid);
    const auto& interfaces = HostInterfaces();
    return std::any_of(interfaces.begin(), interfaces.end(),
                       [&](const HostInterface& known) { return known.id == id; });
}

}  // namespace tolvane::hostsim
