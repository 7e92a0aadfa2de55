// Every block carries a header that says under which measurement and on whose account it was
// allocated, so that it is taken off that account wherever it is freed. libstdc++'s forms for
// arrays and nothrow forward to the ones replaced here.
#include "benchmarks/heap_accounts.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <new>

#include "benchmarks/host_meter.h"

namespace tolvane::bench {

namespace {

enum class Owner : std::uint8_t { Unmeasured, Program, Host };

struct Account {
    std::size_t live = 0;
    std::size_t peak = 0;
};

struct alignas(__STDCPP_DEFAULT_NEW_ALIGNMENT__) BlockHeader {
    std::size_t size;
    std::uint32_t measurement;
    Owner owner;
};

bool measuring = false;
std::uint32_t measurement = 0;
Account program_account;
Account host_account;

Account* AccountOf(const BlockHeader& header) {
    if (header.measurement != measurement) return nullptr;
    switch (header.owner) {
        case Owner::Program:
            return &program_account;
        case Owner::Host:
            return &host_account;
        default:
            return nullptr;
    }
}

Owner OwnerNow() {
    if (!measuring) return Owner::Unmeasured;
    return HostCrossing::Inside() ? Owner::Host : Owner::Program;
}

void* Allocate(std::size_t size) {
    void* block = std::malloc(sizeof(BlockHeader) + size);
    if (!block) throw std::bad_alloc();
    auto* header = new (block) BlockHeader{size, measurement, OwnerNow()};
    if (Account* account = AccountOf(*header)) {
        account->live += size;
        account->peak = std::max(account->peak, account->live);
    }
    return header + 1;
}

void Free(void* pointer) {
    if (!pointer) return;
    auto* header = static_cast<BlockHeader*>(pointer) - 1;
    if (Account* account = AccountOf(*header)) account->live -= header->size;
    std::free(header);
}

}  // namespace

HeapMeasurement::HeapMeasurement() {
    ++measurement;
    program_account = {};
    host_account = {};
    measuring = true;
}

HeapMeasurement::~HeapMeasurement() { measuring = false; }

HeapPeaks HeapMeasurement::Peaks() const { return {program_account.peak, host_account.peak}; }

}  // namespace tolvane::bench

void* operator new(std::size_t size) { return tolvane::bench::Allocate(size); }

void operator delete(void* pointer) noexcept { tolvane::bench::Free(pointer); }

void operator delete(void* pointer, std::size_t) noexcept { tolvane::bench::Free(pointer); }
