/*
 * Counts every crossing into the host, times a random sample of them and scales the sample up to
 * all. A crossing's constructor counts it and raises the inside flag; its destructor adds any
 * timed span and lowers the flag.
 */
#include "benchmarks/host_meter.h"

#include <algorithm>
#include <numeric>

namespace tolvane::bench {

const char* HostCallName(HostCall call) {
    // Same order as HostCall, whose values index it.
    static constexpr const char* kNames[kHostCallKinds] = {
        "find", "invoke", "member_id", "query_interface", "release", "array_release"};
    return kNames[static_cast<std::size_t>(call)];
}

long HostMeter::Crossings() const { return std::accumulate(calls.begin(), calls.end(), 0L); }

Nanoseconds HostMeter::EstimatedInside(Nanoseconds reading) const {
    if (timed == 0) return Nanoseconds::zero();
    // With 10 of 160 crossings timed, 1000 ns measured and 20 ns a reading, 800 ns remain, scaled
    // to 12,800 ns.
    const Nanoseconds timed_host = timed_inside - static_cast<double>(timed) * reading;
    return timed_host * static_cast<double>(Crossings()) / static_cast<double>(timed);
}

HostCrossing::HostCrossing(HostMeter& meter, HostCall call)
    : meter_(meter), timed_(meter.chooser() % kTimedOneIn == 0) {
    ++meter.calls[static_cast<std::size_t>(call)];
    inside_ = true;
    // Read last here and first in the destructor, so the bookkeeping stays outside the span.
    if (timed_) start_ = HostClock::now();
}

HostCrossing::~HostCrossing() {
    if (timed_) {
        meter_.timed_inside += HostClock::now() - start_;
        ++meter_.timed;
    }
    inside_ = false;
}

Nanoseconds ClockReadingCost() {
    constexpr int kRounds = 50;
    constexpr int kReadings = 1000;
    Nanoseconds least = HostClock::duration::max();
    for (int round = 0; round < kRounds; ++round) {
        const auto start = HostClock::now();
        auto last = start;
        for (int reading = 0; reading < kReadings; ++reading) last = HostClock::now();
        least = std::min<Nanoseconds>(least, (last - start) / kReadings);
    }
    return least;
}

}  // namespace tolvane::bench
