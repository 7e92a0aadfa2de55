// The busy-host filter: its answers as a call waits longer, and its registration for a run.
#include "host/com/busy_host_filter.h"

#include <gtest/gtest.h>

#include "host/com/apartment.h"

namespace tolvane::com {
namespace {

using Microsoft::WRL::ComPtr;

// The limit is exclusive: at 29999 ms the call is still retried, at 30000 ms it is cancelled. The
// largest DWORD checks that a huge wait is not taken for a small or negative one. A plain
// rejection is cancelled even at 0 ms, as only a host that asks to be called later is waited for.
TEST(RetryDelay, WaitsForABusyHostUpToThirtySecondsAndNoLonger) {
    struct Case {
        DWORD reject_type;
        DWORD elapsed;
        DWORD answer;
    };
    const Case cases[] = {
        {SERVERCALL_RETRYLATER, 0, kRetryDelayMilliseconds},
        {SERVERCALL_RETRYLATER, 15000, kRetryDelayMilliseconds},
        {SERVERCALL_RETRYLATER, 29999, kRetryDelayMilliseconds},
        {SERVERCALL_RETRYLATER, 30000, kCancelCall},
        {SERVERCALL_RETRYLATER, 0xFFFFFFFF, kCancelCall},
        {SERVERCALL_REJECTED, 0, kCancelCall},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(RetryDelay(c.reject_type, c.elapsed), c.answer)
            << "reject type " << c.reject_type << " after " << c.elapsed << " ms";
    }
    // A delay of 100 ms or more tells COM to wait that long before it tries again.
    EXPECT_GE(kRetryDelayMilliseconds, 100u);
}

TEST(BusyHostFilter, RetriesRejectedCallsAndHandlesEverythingElse) {
    const ComPtr<IMessageFilter> filter = BusyHostFilter::Create();
    ASSERT_TRUE(filter);
    EXPECT_EQ(filter->RetryRejectedCall(nullptr, 500, SERVERCALL_RETRYLATER),
              kRetryDelayMilliseconds);
    EXPECT_EQ(filter->RetryRejectedCall(nullptr, 30000, SERVERCALL_RETRYLATER), kCancelCall);
    // Incoming calls are accepted, and messages that arrive during an outgoing call are left to
    // COM's default handling.
    EXPECT_EQ(filter->HandleInComingCall(CALLTYPE_TOPLEVEL, nullptr, 0, nullptr),
              static_cast<DWORD>(SERVERCALL_ISHANDLED));
    EXPECT_EQ(filter->MessagePending(nullptr, 0, PENDINGTYPE_TOPLEVEL),
              static_cast<DWORD>(PENDINGMSG_WAITDEFPROCESS));
}

// The filter in place now; putting it back leaves the registration as it was.
ComPtr<IMessageFilter> CurrentFilter() {
    ComPtr<IMessageFilter> current;
    // COM hands out the registered filter only in exchange for another, so null is registered to
    // get it and the second call puts it back. `none` then receives the null registered in
    // between.
    CoRegisterMessageFilter(nullptr, &current);
    ComPtr<IMessageFilter> none;
    CoRegisterMessageFilter(current.Get(), &none);
    return current;
}

TEST(MessageFilterRegistration, HoldsForItsLifetimeAndRestoresThePreviousFilter) {
    // Registering a filter needs a single-threaded apartment. The guard is declared first so that
    // it is destroyed last, after the filter pointers have released their objects.
    const ApartmentGuard apartment;
    ASSERT_TRUE(SUCCEEDED(apartment.status()));
    const ComPtr<IMessageFilter> previous = BusyHostFilter::Create();
    ComPtr<IMessageFilter> none;
    // With a known filter in place beforehand, the restored one can be told from no filter at all.
    ASSERT_EQ(CoRegisterMessageFilter(previous.Get(), &none), S_OK);
    {
        const MessageFilterRegistration registration;
        ASSERT_EQ(registration.status(), S_OK);
        const ComPtr<IMessageFilter> during = CurrentFilter();
        ASSERT_TRUE(during);
        EXPECT_NE(during.Get(), previous.Get());
        EXPECT_EQ(during->RetryRejectedCall(nullptr, 0, SERVERCALL_RETRYLATER),
                  kRetryDelayMilliseconds);
    }
    EXPECT_EQ(CurrentFilter().Get(), previous.Get());
    CoRegisterMessageFilter(nullptr, &none);
}

}  // namespace
}  // namespace tolvane::com
