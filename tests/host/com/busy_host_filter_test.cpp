// The busy-host filter: its answers as a call waits longer, the one budget of patience that all
// calls of a run share, and its registration for a run. Times are given, as COM would report
// them, so that no test waits.
#include "host/com/busy_host_filter.h"

#include <gtest/gtest.h>

#include <functional>

#include "host/com/apartment.h"
#include "host/com/resource_owners.h"

namespace tolvane::com {
namespace {

using Microsoft::WRL::ComPtr;

using RejectionAnswer = std::function<DWORD(DWORD reject_type, DWORD elapsed)>;

struct CallWait {
    DWORD elapsed = 0;  // when the call gave up or was accepted, from its start
    bool gave_up = false;
};

// One call that a busy host rejects, as COM drives the filter: first rejected after
// `first_rejection` milliseconds, then retried after each delay the filter answers, and
// accepted on retry number `accepted_on_retry` (never: 0).
CallWait BusyCall(const RejectionAnswer& answer, DWORD first_rejection = 0,
                  int accepted_on_retry = 0) {
    CallWait wait{first_rejection, false};
    for (int retry = 1;; ++retry) {
        const DWORD delay = answer(SERVERCALL_RETRYLATER, wait.elapsed);
        if (delay == kCancelCall) {
            wait.gave_up = true;
            return wait;
        }
        wait.elapsed += delay;
        if (retry == accepted_on_retry) return wait;
    }
}

RejectionAnswer AnswersOf(RetryBudget& budget) {
    return
        [&budget](DWORD reject_type, DWORD elapsed) { return budget.Answer(reject_type, elapsed); };
}

RejectionAnswer AnswersOf(const ComPtr<IMessageFilter>& filter) {
    return [filter](DWORD reject_type, DWORD elapsed) {
        return filter->RetryRejectedCall(nullptr, elapsed, reject_type);
    };
}

TEST(RetryBudget, WaitsForABusyHostUpToThirtySecondsAndNoLonger) {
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
        RetryBudget budget;
        EXPECT_EQ(budget.Answer(c.reject_type, c.elapsed), c.answer)
            << "reject type " << c.reject_type << " after " << c.elapsed << " ms";
    }
    // A delay of 100 ms or more tells COM to wait that long before it tries again.
    EXPECT_GE(kRetryDelayMilliseconds, 100u);
}

// Sixty calls rejected to the end: the three steps of each of twenty items under a
// sub-assembly. Only the first has the full patience.
TEST(RetryBudget, AHostThatStaysBusyCostsAboutThirtySecondsInAll) {
    RetryBudget budget;
    DWORD waited = 0;
    for (int call = 1; call <= 60; ++call) {
        const CallWait wait = BusyCall(AnswersOf(budget));
        EXPECT_TRUE(wait.gave_up) << "call " << call;
        if (call == 1) {
            EXPECT_EQ(wait.elapsed, 30000u);
        } else {
            EXPECT_LE(wait.elapsed, 1000u) << "call " << call;
        }
        waited += wait.elapsed;
    }
    EXPECT_GE(waited, 30000u);
    EXPECT_LE(waited, 36000u) << "about thirty seconds in all";
}

TEST(RetryBudget, ACallAcceptedOnItsRetryBringsThePatienceBack) {
    RetryBudget budget;
    ASSERT_TRUE(BusyCall(AnswersOf(budget)).gave_up);
    EXPECT_TRUE(BusyCall(AnswersOf(budget)).gave_up);  // still busy: no success seen
    EXPECT_FALSE(BusyCall(AnswersOf(budget), 0, /*accepted_on_retry=*/1).gave_up);
    EXPECT_EQ(BusyCall(AnswersOf(budget)).elapsed, kGiveUpAfterMilliseconds);
}

// After a give-up, a call rejected at once is retried, and the next rejection comes `next`
// milliseconds into its call. Only one too early to be that call's retry shows that the call
// was accepted and gets the full patience; a later one is taken for the same call.
TEST(RetryBudget, OnlyARejectionTooEarlyForARetryShowsTheCallBeforeAccepted) {
    struct Case {
        DWORD next;
        bool accepted_before;
    };
    const Case cases[] = {
        {0, true},
        {kRetryDelayMilliseconds / 2 - 1, true},
        {kRetryDelayMilliseconds / 2, false},
        {kRetryDelayMilliseconds, false},
    };
    for (const Case& c : cases) {
        RetryBudget budget;
        ASSERT_TRUE(BusyCall(AnswersOf(budget)).gave_up);
        ASSERT_EQ(budget.Answer(SERVERCALL_RETRYLATER, 0), kRetryDelayMilliseconds);
        const CallWait wait = BusyCall(AnswersOf(budget), c.next);
        EXPECT_TRUE(wait.gave_up);
        EXPECT_EQ(wait.elapsed >= kGiveUpAfterMilliseconds, c.accepted_before)
            << "next rejection after " << c.next << " ms gave up after " << wait.elapsed;
    }
}

TEST(RetryBudget, ARefusedCallSpendsNoPatience) {
    RetryBudget budget;
    EXPECT_EQ(budget.Answer(SERVERCALL_REJECTED, 0), kCancelCall);
    EXPECT_EQ(BusyCall(AnswersOf(budget)).elapsed, kGiveUpAfterMilliseconds);
}

TEST(BusyHostFilter, RetriesRejectedCallsWithOneBudgetAndHandlesEverythingElse) {
    const ComPtr<IMessageFilter> filter = BusyHostFilter::Create();
    ASSERT_TRUE(filter);
    EXPECT_EQ(BusyCall(AnswersOf(filter)).elapsed, kGiveUpAfterMilliseconds);
    EXPECT_EQ(BusyCall(AnswersOf(filter)).elapsed, kGiveUpAgainAfterMilliseconds);
    EXPECT_EQ(filter->HandleInComingCall(CALLTYPE_TOPLEVEL, nullptr, 0, nullptr),
              static_cast<DWORD>(SERVERCALL_ISHANDLED));
    EXPECT_EQ(filter->MessagePending(nullptr, 0, PENDINGTYPE_TOPLEVEL),
              static_cast<DWORD>(PENDINGMSG_WAITDEFPROCESS));
}

// The filter in place now; putting it back leaves the registration as it was.
ComPtr<IMessageFilter> CurrentFilter() {
    ComPtr<IMessageFilter> current;
    CoRegisterMessageFilter(nullptr, &current);
    ComPtr<IMessageFilter> none;
    CoRegisterMessageFilter(current.Get(), &none);
    return current;
}

// A run holds the registration from before it attaches to the host until Main has returned:
// every call of the run meets the same filter and so the same budget, and the next run
// starts with a budget of its own.
TEST(UniqueMessageFilter, HoldsOneBudgetForItsLifetimeAndRestoresThePreviousFilter) {
    const ApartmentGuard apartment;
    ASSERT_TRUE(SUCCEEDED(apartment.Status()));
    const ComPtr<IMessageFilter> previous = BusyHostFilter::Create();
    ComPtr<IMessageFilter> none;
    ASSERT_EQ(CoRegisterMessageFilter(previous.Get(), &none), S_OK);
    for (int run = 1; run <= 2; ++run) {
        SCOPED_TRACE(run);
        {
            const UniqueMessageFilter registration =
                RegisterMessageFilter(BusyHostFilter::Create().Get());
            const ComPtr<IMessageFilter> at_attach = CurrentFilter();
            ASSERT_TRUE(at_attach);
            EXPECT_NE(at_attach.Get(), previous.Get());
            EXPECT_EQ(BusyCall(AnswersOf(at_attach)).elapsed, kGiveUpAfterMilliseconds);
            const ComPtr<IMessageFilter> later = CurrentFilter();
            EXPECT_EQ(later.Get(), at_attach.Get());
            EXPECT_EQ(BusyCall(AnswersOf(later)).elapsed, kGiveUpAgainAfterMilliseconds);
        }
        EXPECT_EQ(CurrentFilter().Get(), previous.Get());
    }
    // No filter to put in place, as when BusyHostFilter::Create runs out of memory, leaves the
    // one before in place.
    EXPECT_FALSE(RegisterMessageFilter(nullptr));
    EXPECT_EQ(CurrentFilter().Get(), previous.Get());
    CoRegisterMessageFilter(nullptr, &none);
}

}  // namespace
}  // namespace tolvane::com
