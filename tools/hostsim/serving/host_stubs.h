// The stubs of the host's interfaces, made by the host itself. Each host interface is a
// dispinterface, whose calls are IDispatch's, so its stub is IDispatch's own, as COM would make
// it too: but COM finds that out through the registry and the type library for every stub it
// makes, which is every new reference the host hands out, and reads the library from its file
// again whenever nobody holds it. Told to this thread's apartment for the owner's life.
#pragma once

#include <windows.h>

#include <optional>
#include <string>

namespace tolvane::hostsim {

class HostStubs {
public:
    HostStubs() = default;
    ~HostStubs();  // takes the factory out of the apartment again
    HostStubs(const HostStubs&) = delete;
    HostStubs& operator=(const HostStubs&) = delete;

    // Makes the factory of IDispatch's stubs the proxy/stub class of IDispatch and of every
    // host interface in this apartment: nothing, or what failed.
    std::optional<std::string> Register();

private:
    DWORD cookie_ = 0;
};

}  // namespace tolvane::hostsim
