// The host as the program finds it: its class name in the registry and, when it runs, its
// application in the running object table. Both are undone when their owner goes.
#pragma once

#include <windows.h>

#include <optional>
#include <string>

namespace tolvane::hostsim {

// HKEY_CLASSES_ROOT\<class name>\CLSID and the CLSID's ProgID, so that CLSIDFromProgID finds
// the host. Written for the machine, not the user (HKCU\Software\Classes): Wine 8 reads
// HKEY_CLASSES_ROOT from the machine's classes only, so CLSIDFromProgID would not find a host
// registered for the user. The host's type library is registered for the machine too.
class ClassNameRegistration {
public:
    ClassNameRegistration() = default;
    ~ClassNameRegistration();
    ClassNameRegistration(const ClassNameRegistration&) = delete;
    ClassNameRegistration& operator=(const ClassNameRegistration&) = delete;

    std::optional<std::string> Register();

private:
    bool written_ = false;
};

// The class id the simulated host is registered and runs under.
const CLSID& SimulatedHostClsid();

class ActiveObjectRegistration {
public:
    ActiveObjectRegistration() = default;
    ~ActiveObjectRegistration() { Revoke(); }
    ActiveObjectRegistration(const ActiveObjectRegistration&) = delete;
    ActiveObjectRegistration& operator=(const ActiveObjectRegistration&) = delete;

    std::optional<std::string> Register(IUnknown& application, const CLSID& clsid);
    void Revoke();

private:
    std::optional<DWORD> cookie_;
};

}  // namespace tolvane::hostsim
