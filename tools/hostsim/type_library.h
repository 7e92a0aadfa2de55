// A type library describing the host's interfaces, made and registered for the length of a
// run: COM marshals an interface across processes only when it knows its description.
#pragma once

#include <windows.h>
#include <wrl/client.h>

#include <optional>
#include <string>

namespace tolvane::hostsim {

class HostTypeLibrary {
public:
    HostTypeLibrary() = default;
    ~HostTypeLibrary();
    HostTypeLibrary(const HostTypeLibrary&) = delete;
    HostTypeLibrary& operator=(const HostTypeLibrary&) = delete;

    // Writes the library into `path` and registers it: nothing, or what failed.
    std::optional<std::string> Register(const std::wstring& path);

private:
    std::wstring path_;
    bool registered_ = false;
};

// The registered library loaded in this process for the owner's life, as a host that dispatches
// through its own library holds it. COM looks up an interface's library and its proxy/stub
// class for every stub it makes, and reads the library from its file again whenever nobody
// holds it: each new reference the host hands out would cost that. Made on the thread that
// serves the host, whose apartment the proxy/stub classes are told to.
class LoadedTypeLibrary {
public:
    // Nothing, or what failed.
    std::optional<std::string> Load();

private:
    Microsoft::WRL::ComPtr<ITypeLib> library_;
};

}  // namespace tolvane::hostsim
