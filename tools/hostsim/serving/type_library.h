// A type library describing the host's interfaces as the run's host declares them, made and
// registered for the length of a run: COM marshals an interface across processes only when it
// knows its description.
#pragma once

#include <windows.h>

#include <optional>
#include <string>

#include "sim/host_declarations.h"

namespace tolvane::hostsim {

class HostTypeLibrary {
public:
    HostTypeLibrary() = default;
    ~HostTypeLibrary();
    HostTypeLibrary(const HostTypeLibrary&) = delete;
    HostTypeLibrary& operator=(const HostTypeLibrary&) = delete;

    // Writes the library into `path` and registers it: nothing, or what failed.
    std::optional<std::string> Register(const std::wstring& path,
                                        const sim::HostDeclarations& declarations);

private:
    std::wstring path_;
    bool registered_ = false;
};

}  // namespace tolvane::hostsim
