// Entering and leaving a COM apartment.
#include "host/com/apartment.h"

namespace tolvane::com {

// The program's run is single-threaded: its one thread makes every call, and the host's busy
// replies come back through the message filter, which only an STA has.
ApartmentGuard::ApartmentGuard(Apartment kind)
    : status_(CoInitializeEx(nullptr, static_cast<DWORD>(kind))) {}

ApartmentGuard::~ApartmentGuard() {
    if (SUCCEEDED(status_)) CoUninitialize();
}

}  // namespace tolvane::com
