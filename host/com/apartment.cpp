// Entering and leaving the single-threaded apartment.
#include "host/com/apartment.h"

namespace tolvane::com {

// An STA: the program's one thread makes every call, and the host's busy replies come back
// through the message filter, which only an STA has.
ApartmentGuard::ApartmentGuard() : status_(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED)) {}

ApartmentGuard::~ApartmentGuard() {
    if (SUCCEEDED(status_)) CoUninitialize();
}

}  // namespace tolvane::com
