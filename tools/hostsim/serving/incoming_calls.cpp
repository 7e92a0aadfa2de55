// The kinds by the interfaces' method tables: IUnknown's three methods come first everywhere.
#include "tools/hostsim/serving/incoming_calls.h"

namespace tolvane::hostsim {

using Microsoft::WRL::ComPtr;

namespace {

// COM's remote IUnknown, through which proxies query and release what they hold.
constexpr GUID kRemUnknown = {
    0x00000131, 0x0000, 0x0000, {0xC0, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x46}};
constexpr GUID kRemUnknown2 = {
    0x00000143, 0x0000, 0x0000, {0xC0, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x46}};
constexpr WORD kRemQueryInterface = 3;
constexpr WORD kRemRelease = 5;
constexpr WORD kRemQueryInterface2 = 6;
constexpr WORD kGetIDsOfNames = 5;
constexpr WORD kInvoke = 6;
// IEnumVARIANT's own: Next, Skip, Reset, Clone.
constexpr WORD kFirstEnumeratorMethod = 3;
// COM's own calls between processes: the pings that keep objects alive, and the rest.
constexpr GUID kRundown = {
    0x00000134, 0x0000, 0x0000, {0xC0, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x46}};

double Seconds(LARGE_INTEGER from, LARGE_INTEGER to) {
    LARGE_INTEGER frequency;
    QueryPerformanceFrequency(&frequency);
    return static_cast<double>(to.QuadPart - from.QuadPart) /
           static_cast<double>(frequency.QuadPart);
}

}  // namespace

RoundTrip RoundTripOf(REFIID iid, WORD method) {
    if (IsEqualIID(iid, kRemUnknown) || IsEqualIID(iid, kRemUnknown2)) {
        if (method == kRemQueryInterface) return RoundTrip::Query;
        if (method == kRemRelease) return RoundTrip::Release;
        if (method == kRemQueryInterface2 && IsEqualIID(iid, kRemUnknown2)) return RoundTrip::Query;
        return RoundTrip::Other;
    }
    if (IsEqualIID(iid, kRundown)) return RoundTrip::Other;
    if (IsEqualIID(iid, IID_IEnumVARIANT)) {
        return method >= kFirstEnumeratorMethod ? RoundTrip::Call : RoundTrip::Other;
    }
    // Every other interface the host serves is IDispatch or a dispinterface.
    if (method == kInvoke) return RoundTrip::Call;
    if (method == kGetIDsOfNames) return RoundTrip::MemberId;
    return RoundTrip::Other;
}

std::uint64_t& RoundTripCounts::Of(RoundTrip kind) {
    switch (kind) {
        case RoundTrip::Call:
            return calls;
        case RoundTrip::MemberId:
            return member_ids;
        case RoundTrip::Query:
            return queries;
        case RoundTrip::Release:
            return releases;
        case RoundTrip::Other:
            break;
    }
    return other;
}

nlohmann::json RoundTripCounts::Json() const {
    return {{"calls", calls},
            {"member_ids", member_ids},
            {"queries", queries},
            {"releases", releases},
            {"other", other},
            {"total", Total()},
            {"walk_seconds", walk_seconds}};
}

ComPtr<IncomingCalls> IncomingCalls::Create(std::function<void(std::uint64_t)> arrived) {
    return com::AdoptNew(new IncomingCalls(std::move(arrived)));
}

IncomingCalls::IncomingCalls(std::function<void(std::uint64_t)> arrived)
    : arrived_(std::move(arrived)) {}

RoundTripCounts IncomingCalls::Counts() const {
    RoundTripCounts counts = counts_;
    if (first_) counts.walk_seconds = Seconds(*first_, last_walk_);
    return counts;
}

// Every call is let through at once: the host answers as soon as a call arrives.
DWORD IncomingCalls::HandleInComingCall(DWORD, HTASK, DWORD, LPINTERFACEINFO interface_info) {
    LARGE_INTEGER now;
    QueryPerformanceCounter(&now);
    if (!first_) first_ = now;
    const RoundTrip kind = interface_info
                               ? RoundTripOf(interface_info->iid, interface_info->wMethod)
                               : RoundTrip::Other;
    ++counts_.Of(kind);
    if (kind == RoundTrip::Call || kind == RoundTrip::MemberId || kind == RoundTrip::Query) {
        last_walk_ = now;
    }
    // COM's own calls come at times of its own choosing; the program's are numbered.
    if (arrived_ && kind != RoundTrip::Other) arrived_(counts_.Total() - counts_.other);
    return SERVERCALL_ISHANDLED;
}

// The host calls nobody: these are never asked.
DWORD IncomingCalls::RetryRejectedCall(HTASK, DWORD, DWORD) { return static_cast<DWORD>(-1); }

DWORD IncomingCalls::MessagePending(HTASK, DWORD, DWORD) { return PENDINGMSG_WAITDEFPROCESS; }

}  // namespace tolvane::hostsim
