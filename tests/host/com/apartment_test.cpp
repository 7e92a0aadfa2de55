// Each apartment guard enters the apartment of its kind, and leaves only what it entered.
#include "host/com/apartment.h"

#include <gtest/gtest.h>

namespace tolvane::com {
namespace {

// Entering once more tells the thread's apartment: the same kind is entered again (S_FALSE)
// and the other is refused.
HRESULT EnterAgain(DWORD flags) {
    const HRESULT status = CoInitializeEx(nullptr, flags);
    if (SUCCEEDED(status)) CoUninitialize();
    return status;
}

TEST(ApartmentGuard, EntersItsKindAndLeavesItAtTheEnd) {
    const struct {
        const char* name;
        Apartment kind;
        DWORD same;
        DWORD other;
    } cases[] = {
        {"single-threaded", Apartment::SingleThreaded, COINIT_APARTMENTTHREADED,
         COINIT_MULTITHREADED},
        {"multithreaded", Apartment::MultiThreaded, COINIT_MULTITHREADED, COINIT_APARTMENTTHREADED},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        {
            const ApartmentGuard guard(c.kind);
            ASSERT_EQ(guard.Status(), S_OK);
            EXPECT_EQ(EnterAgain(c.same), S_FALSE);
            EXPECT_EQ(EnterAgain(c.other), RPC_E_CHANGED_MODE);
        }
        EXPECT_EQ(EnterAgain(c.other), S_OK) << "the apartment was not left";
    }
}

TEST(ApartmentGuard, TheProgramsApartmentIsSingleThreaded) {
    const ApartmentGuard guard;
    ASSERT_EQ(guard.Status(), S_OK);
    EXPECT_EQ(EnterAgain(COINIT_APARTMENTTHREADED), S_FALSE);
}

// A guard refused its apartment leaves the one the thread is in alone.
TEST(ApartmentGuard, ARefusedGuardLeavesNothing) {
    const ApartmentGuard outer(Apartment::SingleThreaded);
    ASSERT_EQ(outer.Status(), S_OK);
    {
        const ApartmentGuard refused(Apartment::MultiThreaded);
        EXPECT_EQ(refused.Status(), RPC_E_CHANGED_MODE);
    }
    EXPECT_EQ(EnterAgain(COINIT_APARTMENTTHREADED), S_FALSE);
}

}  // namespace
}  // namespace tolvane::com
