// Each apartment guard holds the thread in the apartment of its kind for its lifetime, and
// leaves only what it entered.
#include "host/com/apartment.h"

#include <gtest/gtest.h>

#include <optional>

namespace tolvane::com {
namespace {

// The apartment the thread is in, as COM tells it; nothing when it is in none of its own.
std::optional<Apartment> ThreadApartment() {
    APTTYPE type{};
    APTTYPEQUALIFIER qualifier{};
    if (FAILED(CoGetApartmentType(&type, &qualifier))) return std::nullopt;
    switch (type) {
        case APTTYPE_STA:
        case APTTYPE_MAINSTA:
            return Apartment::SingleThreaded;
        case APTTYPE_MTA:
            if (qualifier == APTTYPEQUALIFIER_IMPLICIT_MTA) return std::nullopt;
            return Apartment::MultiThreaded;
        case APTTYPE_NA:
        case APTTYPE_CURRENT:
            break;
    }
    ADD_FAILURE() << "an apartment of type " << type;
    return std::nullopt;
}

TEST(ApartmentGuard, HoldsTheThreadInItsKindUntilItEnds) {
    for (const Apartment kind : {Apartment::SingleThreaded, Apartment::MultiThreaded}) {
        SCOPED_TRACE(kind == Apartment::SingleThreaded ? "single-threaded" : "multithreaded");
        ASSERT_EQ(ThreadApartment(), std::nullopt);
        {
            const ApartmentGuard guard(kind);
            EXPECT_TRUE(SUCCEEDED(guard.Status()));
            EXPECT_EQ(ThreadApartment(), kind);
        }
        EXPECT_EQ(ThreadApartment(), std::nullopt) << "the apartment was not left";
    }
}

TEST(ApartmentGuard, TheProgramsApartmentIsSingleThreaded) {
    const ApartmentGuard guard;
    EXPECT_EQ(ThreadApartment(), Apartment::SingleThreaded);
}

// A guard inside another of its kind enters once more and leaves once; one refused its kind
// leaves nothing, and says so.
TEST(ApartmentGuard, AnInnerGuardLeavesTheOuterOnesApartment) {
    {
        const ApartmentGuard outer(Apartment::SingleThreaded);
        {
            const ApartmentGuard again(Apartment::SingleThreaded);
            EXPECT_TRUE(SUCCEEDED(again.Status()));
        }
        EXPECT_EQ(ThreadApartment(), Apartment::SingleThreaded);
        {
            const ApartmentGuard refused(Apartment::MultiThreaded);
            EXPECT_TRUE(FAILED(refused.Status()));
        }
        EXPECT_EQ(ThreadApartment(), Apartment::SingleThreaded);
    }
    EXPECT_EQ(ThreadApartment(), std::nullopt) << "an entry was left over";
}

}  // namespace
}  // namespace tolvane::com
