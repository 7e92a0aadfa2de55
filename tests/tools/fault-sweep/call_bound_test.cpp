// The bound of a run's host calls grows with the occurrences its walk visits: a full list is
// judged, a document used in many places counts in each, and a cycle of documents stays bounded.
#include "tools/fault-sweep/call_bound.h"

#include <gtest/gtest.h>

namespace tolvane::sweep::testing {
namespace {

nlohmann::json ListOf(const char* document, std::size_t count) {
    nlohmann::json occurrences = nlohmann::json::array();
    for (std::size_t i = 0; i < count; ++i) occurrences.push_back({{"document", document}});
    return {{"kind", 3}, {"occurrences", occurrences}};
}

TEST(CallBound, CountsEveryOccurrenceTheWalkVisits) {
    const struct {
        const char* name;
        nlohmann::json host;
        std::size_t visits;
    } cases[] = {
        {"a full list",
         {{"active", "Top.asm"},
          {"documents", {{"Top.asm", ListOf("P.par", 32767)}, {"P.par", {{"kind", 1}}}}}},
         32767},
        {"a sub-assembly in three places",
         {{"active", "Top.asm"},
          {"documents",
           {{"Top.asm", ListOf("Sub.asm", 3)},
            {"Sub.asm", ListOf("P.par", 4)},
            {"P.par", {{"kind", 1}}}}}},
         3 + 3 * 4},
        {"a cycle",
         {{"active", "A.asm"},
          {"documents", {{"A.asm", ListOf("B.asm", 2)}, {"B.asm", ListOf("A.asm", 1)}}}},
         2 + 2 * 1},
        {"no active assembly", {{"documents", nlohmann::json::object()}}, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(OccurrenceVisits(c.host), c.visits);
        EXPECT_EQ(CallBound(c.host), kFixedCalls + c.visits * kCallsPerOccurrence);
    }
}

}  // namespace
}  // namespace tolvane::sweep::testing
