// What the program asks of the host during metered runs: its calls by kind and the time spent
// inside the host. Every call and release passes through one HostCrossing.
#pragma once

#include <array>
#include <chrono>
#include <cstddef>
#include <random>

namespace tolvane::bench {

using HostClock = std::chrono::steady_clock;
using Nanoseconds = std::chrono::duration<double, std::nano>;

enum class HostCall : std::size_t {
    Find,            // the running-object lookup that attaches to the host
    Invoke,          // a member call
    MemberId,        // a member's id looked up by name
    QueryInterface,  // a new reference to the same object, as another interface
    Release,         // a reference destroyed
    ArrayRelease,    // an array the host placed in a by-reference slot, destroyed
};
inline constexpr std::size_t kHostCallKinds = 6;

// The kind's name in figures: "invoke", "member_id", "query_interface" and so on.
const char* HostCallName(HostCall call);

// Reading the clock costs about as much as a call into the simulated host, so only one
// crossing in kTimedOneIn is timed, chosen at random so that no recurring pattern of calls is
// sampled unevenly.
inline constexpr unsigned kTimedOneIn = 16;

struct HostMeter {
    std::array<long, kHostCallKinds> calls{};
    long timed = 0;                      // crossings timed
    HostClock::duration timed_inside{};  // their time inside the host, clock readings included
    std::minstd_rand chooser;            // of the crossings timed

    long Count(HostCall call) const { return calls[static_cast<std::size_t>(call)]; }
    long Crossings() const;
    // The crossings that are round trips to the host's process on Windows: all but the array
    // releases, which the COM runtime performs in the program's own process.
    long RoundTrips() const { return Crossings() - Count(HostCall::ArrayRelease); }

    // The time of every crossing inside the host, scaled up from the timed ones, without the
    // clock's cost: of each timed crossing's two readings, about one falls inside.
    Nanoseconds EstimatedInside(Nanoseconds reading) const;
    // What timing added to the runs: two readings per timed crossing.
    Nanoseconds ClockCost(Nanoseconds reading) const {
        return 2.0 * static_cast<double>(timed) * reading;
    }
};

// One call or release inside the host, from construction to destruction: counted, perhaps
// timed, and marked so that what is allocated meanwhile is told to be the host's. Crossings
// never nest, and runs are on one thread.
class HostCrossing {
public:
    HostCrossing(HostMeter& meter, HostCall call);
    ~HostCrossing();
    HostCrossing(const HostCrossing&) = delete;
    HostCrossing& operator=(const HostCrossing&) = delete;

    static bool Inside() { return inside_; }

private:
    inline static bool inside_ = false;

    HostMeter& meter_;
    bool timed_;
    HostClock::time_point start_;
};

// What one reading of the clock costs: the least over several rounds of back-to-back readings,
// so that an interruption of a round does not count.
Nanoseconds ClockReadingCost();

}  // namespace tolvane::bench
