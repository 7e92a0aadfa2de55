// The OLE message filter that retries calls rejected by a busy host.
#include "host/com/busy_host_filter.h"

#include <new>

namespace tolvane::com {

using Microsoft::WRL::ComPtr;

DWORD RetryBudget::Answer(DWORD reject_type, DWORD elapsed) {
    // A new call's rejection shows that the one retried before was accepted.
    if (retrying_ && elapsed < retried_at_ + kRetryDelayMilliseconds / 2) {
        host_stays_busy_ = false;
    }
    retrying_ = false;
    if (reject_type != SERVERCALL_RETRYLATER) return kCancelCall;
    if (elapsed >= (host_stays_busy_ ? kGiveUpAgainAfterMilliseconds : kGiveUpAfterMilliseconds)) {
        host_stays_busy_ = true;
        return kCancelCall;
    }
    retrying_ = true;
    retried_at_ = elapsed;
    return kRetryDelayMilliseconds;
}

ComPtr<IMessageFilter> BusyHostFilter::Create() noexcept {
    return AdoptNew<IMessageFilter>(new (std::nothrow) BusyHostFilter());
}

// The program serves nothing, so whatever comes in is simply handled.
DWORD BusyHostFilter::HandleInComingCall(DWORD, HTASK, DWORD, LPINTERFACEINFO) noexcept {
    return SERVERCALL_ISHANDLED;
}

// COM passes the milliseconds since the call was made as `tick_count`.
DWORD BusyHostFilter::RetryRejectedCall(HTASK, DWORD tick_count, DWORD reject_type) noexcept {
    return budget_.Answer(reject_type, tick_count);
}

// Window messages that arrive while waiting for the host get the default treatment.
DWORD BusyHostFilter::MessagePending(HTASK, DWORD, DWORD) noexcept {
    return PENDINGMSG_WAITDEFPROCESS;
}

}  // namespace tolvane::com
