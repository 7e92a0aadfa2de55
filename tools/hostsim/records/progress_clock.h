// When the run last moved: a round trip reached the host, a dialog was seen or answered, text
// was typed into it. A program that stands still for too long is taken for hung, however long
// the whole run may be. Moved from any thread.
#pragma once

#include <windows.h>

#include <atomic>

namespace tolvane::hostsim {

class ProgressClock {
public:
    void Moved() noexcept { last_ms_ = GetTickCount64(); }
    // Milliseconds since the run last moved, or since the clock was made.
    ULONGLONG StillForMs() const noexcept {
        // The last move first: a move after it cannot be later than the time read next.
        const ULONGLONG last = last_ms_;
        const ULONGLONG now = GetTickCount64();
        return now > last ? now - last : 0;
    }

private:
    std::atomic<ULONGLONG> last_ms_{GetTickCount64()};
};

}  // namespace tolvane::hostsim
