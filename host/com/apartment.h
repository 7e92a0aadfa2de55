// The COM apartments a thread enters: the single-threaded one in which the whole run takes
// place, or the multithreaded one that a tool's worker thread may need.
#pragma once

#include <windows.h>

namespace tolvane::com {

// The kinds carry the values of CoInitializeEx's flags.
enum class Apartment : DWORD {
    SingleThreaded = COINIT_APARTMENTTHREADED,
    MultiThreaded = COINIT_MULTITHREADED,
};

// Enters the apartment for its lifetime and leaves it at the end, when entering succeeded.
class ApartmentGuard {
public:
    explicit ApartmentGuard(Apartment kind = Apartment::SingleThreaded);
    ~ApartmentGuard();
    ApartmentGuard(const ApartmentGuard&) = delete;
    ApartmentGuard& operator=(const ApartmentGuard&) = delete;

    HRESULT Status() const { return status_; }

private:
    HRESULT status_;
};

}  // namespace tolvane::com
