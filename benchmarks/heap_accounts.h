// The heap while a stretch of a run is measured, split by whose code allocated: the program's or
// the host's (inside a HostCrossing). The binary that links heap_accounts.cpp has its global
// operator new and delete replaced to keep these accounts.
#pragma once

#include <cstddef>

namespace tolvane::bench {

struct HeapPeaks {
    std::size_t program = 0;  // bytes
    std::size_t host = 0;
};

// Keeps the accounts from zero while it lives. Blocks allocated before it, or under another
// measurement, count in none of its accounts, not even when they are freed meanwhile.
class HeapMeasurement {
public:
    HeapMeasurement();
    ~HeapMeasurement();
    HeapMeasurement(const HeapMeasurement&) = delete;
    HeapMeasurement& operator=(const HeapMeasurement&) = delete;

    HeapPeaks Peaks() const;
};

}  // namespace tolvane::bench
