// Patience with a busy host: calls it rejects because it is busy are retried for a while
// before they fail like any other failed call, and the run spends that patience once.
#pragma once

#include <windows.h>
#include <wrl/client.h>

#include "host/com/unknown_object.h"

namespace tolvane::com {

inline constexpr DWORD kRetryDelayMilliseconds = 100;
inline constexpr DWORD kGiveUpAfterMilliseconds = 30000;
// Once a call has given up: one retry, enough to see whether the host answers again.
inline constexpr DWORD kGiveUpAgainAfterMilliseconds = kRetryDelayMilliseconds;
inline constexpr DWORD kCancelCall = static_cast<DWORD>(-1);

// The run's one budget of patience with a busy host. A call the host rejects with "retry
// later" is retried for up to 30 seconds. Once one has given up, the host is taken to stay
// busy and later rejected calls give up after one retry, until a call is seen to succeed again:
// a host busy for the rest of the run costs about 30 seconds, however many calls are left.
//
// Seeing a success: a message filter hears of rejections only. COM retries a call only after
// the delay it was given, so each rejection of one call comes with at least that much more
// elapsed time. A rejection with less than half a delay more than the last one, which was
// answered with a retry, is therefore the first of a new call (half, for the coarse clock),
// and the call before was accepted on its retry. A call accepted at once leaves no trace here,
// so after a give-up the full patience returns only once a rejected call is accepted on its
// retry; a new call misjudged as a retry only keeps the short patience a while longer.
class RetryBudget {
public:
    // The answer to a call rejected with `reject_type` after `elapsed` milliseconds: the delay
    // before the next try, or kCancelCall. Only a "retry later" is worth waiting for.
    DWORD Answer(DWORD reject_type, DWORD elapsed);

private:
    bool host_stays_busy_ = false;  // a call gave up and none has been seen accepted since
    bool retrying_ = false;         // the last rejection was answered with a retry
    DWORD retried_at_ = 0;          // the elapsed time of that rejection
};

class BusyHostFilter final : public UnknownObject<BusyHostFilter, IMessageFilter> {
public:
    // COM holds the filter by reference count; nothing here throws.
    static Microsoft::WRL::ComPtr<IMessageFilter> Create() noexcept;

    DWORD STDMETHODCALLTYPE HandleInComingCall(DWORD call_type, HTASK caller, DWORD tick_count,
                                               LPINTERFACEINFO interface_info) noexcept override;
    DWORD STDMETHODCALLTYPE RetryRejectedCall(HTASK callee, DWORD tick_count,
                                              DWORD reject_type) noexcept override;
    DWORD STDMETHODCALLTYPE MessagePending(HTASK callee, DWORD tick_count,
                                           DWORD pending_type) noexcept override;

private:
    friend UnknownObject;
    BusyHostFilter() = default;
    ~BusyHostFilter() = default;
    static bool Answers(REFIID iid) noexcept { return IsEqualIID(iid, IID_IMessageFilter); }

    RetryBudget budget_;  // one for every call while the filter is registered
};

}  // namespace tolvane::com
