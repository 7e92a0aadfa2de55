// The single-threaded COM apartment in which the whole run takes place.
#pragma once

#include <windows.h>

namespace tolvane::com {

// Enters the apartment for its lifetime and leaves it at the end, when entering succeeded.
class ApartmentGuard {
public:
    ApartmentGuard();
    ~ApartmentGuard();
    ApartmentGuard(const ApartmentGuard&) = delete;
    ApartmentGuard& operator=(const ApartmentGuard&) = delete;

    HRESULT Status() const { return status_; }

private:
    HRESULT status_;
};

}  // namespace tolvane::com
