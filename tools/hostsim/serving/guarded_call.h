// A COM entry point of the host's, run with every exception turned into an HRESULT, so that
// no C++ exception the simulated host may throw crosses into COM.
#pragma once

#include <windows.h>

#include <new>

namespace tolvane::hostsim {

template <typename Body>
HRESULT Guarded(Body body) noexcept {
    try {
        return body();
    } catch (const std::bad_alloc&) {
        return E_OUTOFMEMORY;
    } catch (...) {
        return E_UNEXPECTED;
    }
}

}  // namespace tolvane::hostsim
