// Every round trip that reaches the host, as COM's message filter on the serving thread hears
// of it before the call runs: its interface and method number tell its kind. Counts them by
// kind, times the walk from the first call to the last, and can stop the host at a given call.
#pragma once

#include <windows.h>
#include <wrl/client.h>

#include <cstdint>
#include <functional>
#include <optional>

#include <nlohmann/json.hpp>

#include "host/com/unknown_object.h"

namespace tolvane::hostsim {

enum class RoundTrip { Call, MemberId, Query, Release, Other };

// How a call on an interface with a method number travels: IDispatch's Invoke and
// GetIDsOfNames on any of the host's dispinterfaces, the list enumerator's own methods,
// IRemUnknown's queries and releases.
RoundTrip RoundTripOf(REFIID iid, WORD method);

struct RoundTripCounts {
    std::uint64_t calls = 0;
    std::uint64_t member_ids = 0;
    std::uint64_t queries = 0;
    std::uint64_t releases = 0;
    std::uint64_t other = 0;  // AddRef, pings, type information
    // From the first round trip to the last call, member id or query: the walk, without the
    // releases that follow the last notice.
    double walk_seconds = 0;

    std::uint64_t& Of(RoundTrip kind);
    std::uint64_t Total() const { return calls + member_ids + queries + releases + other; }
    // {"calls": ..., "member_ids": ..., "queries": ..., "releases": ..., "other": ...,
    //  "total": ..., "walk_seconds": ...}
    nlohmann::json Json() const;
};

class IncomingCalls final : public com::UnknownObject<IncomingCalls, IMessageFilter> {
public:
    // `arrived` hears of each call, member id, query and release, numbered from 1, before it
    // runs; it may never return.
    static Microsoft::WRL::ComPtr<IncomingCalls> Create(
        std::function<void(std::uint64_t)> arrived = nullptr);

    RoundTripCounts Counts() const;

    DWORD STDMETHODCALLTYPE HandleInComingCall(DWORD call_type, HTASK caller, DWORD tick_count,
                                               LPINTERFACEINFO interface_info) override;
    DWORD STDMETHODCALLTYPE RetryRejectedCall(HTASK callee, DWORD tick_count,
                                              DWORD reject_type) override;
    DWORD STDMETHODCALLTYPE MessagePending(HTASK callee, DWORD tick_count,
                                           DWORD pending_type) override;

private:
    friend UnknownObject;
    explicit IncomingCalls(std::function<void(std::uint64_t)> arrived);
    ~IncomingCalls() = default;
    static bool Answers(REFIID iid) { return IsEqualIID(iid, IID_IMessageFilter); }

    std::function<void(std::uint64_t)> arrived_;
    RoundTripCounts counts_;
    std::optional<LARGE_INTEGER> first_;
    LARGE_INTEGER last_walk_{};
};

}  // namespace tolvane::hostsim
