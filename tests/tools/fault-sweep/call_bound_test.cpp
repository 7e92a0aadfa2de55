// The bound of a run's host calls grows with the occurrences its walk visits: a full list is
// judged, a document used in many places counts in each, and a cycle of documents stays bounded;
// a fault's count of a list adds the items it claims.
#include "tools/fault-sweep/call_bound.h"

#include <gtest/gtest.h>

namespace tolvane::sweep::testing {
namespace {

// Builds the description of an assembly, kind 3, whose list names one document `count` times.
// ListOf("Sub.asm", 3) gives three equal {"document": "Sub.asm"} entries. Starting from array()
// keeps the list an empty array, not null, when `count` is 0.
nlohmann::json ListOf(const char* document, std::size_t count) {
    nlohmann::json occurrences = nlohmann::json::array();
    for (std::size_t i = 0; i < count; ++i) occurrences.push_back({{"document", document}});
    return {{"kind", 3}, {"occurrences", occurrences}};
}

// The visits are worked out by hand. Three places of a sub-assembly holding four parts give 3 + 3
// * 4 = 15, as its list counts again in each place. In the cycle, A.asm lists B.asm twice and each
// B.asm lists A.asm once: 2 + 2 * 1 = 4. The returning A.asm is counted but its list is not opened
// again, or the walk would not end.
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
        // Checked apart from the bound, so that a wrong walk can be told from a wrong formula.
        // With 0 visits the bound is kFixedCalls alone.
        EXPECT_EQ(OccurrenceVisits(c.host), c.visits);
        EXPECT_EQ(CallBound(c.host), kFixedCalls + c.visits * kCallsPerOccurrence);
    }
}

TEST(CallBound, AddsTheItemsThatAFaultsCountOfAListClaims) {
    const nlohmann::json documents = {{"Top.asm", ListOf("Sub.asm", 3)},
                                      {"Sub.asm", ListOf("P.par", 2)},
                                      {"P.par", {{"kind", 1}}}};
    // Three Sub.asm and two P.par in each make 9. A fault without a target claims its count for
    // the top list and once for each visit, parts included: 7 * (9 + 1) = 70. A target, even the
    // empty one, claims it once, and 2.5 claims 3 items.
    const std::size_t visits = 3 + 3 * 2;
    const struct {
        const char* name;
        nlohmann::json faults;
        std::size_t claimed;
    } cases[] = {
        {"a count for one list",
         {{{"operation", "ListCount"}, {"target", "1"}, {"returns", 100000}}},
         100000},
        {"a count for every list",
         {{{"operation", "ListCount"}, {"returns", 7}}},
         7 * (visits + 1)},
        {"a typed count",
         {{{"operation", "ListCount"},
           {"target", ""},
           {"returns", {{"type", "int16"}, {"value", 40}}}}},
         40},
        {"a fractional count", {{{"operation", "ListCount"}, {"target", ""}, {"returns", 2.5}}}, 3},
        {"counts that claim nothing",
         {{{"operation", "ListCount"}, {"target", ""}, {"returns", -1}},
          {{"operation", "ListCount"}, {"target", ""}, {"returns", "9"}},
          {{"operation", "ListCount"}, {"target", ""}, {"error", {{"number", -2147467259}}}},
          {{"operation", "ListItem"}, {"target", ""}, {"returns", 100}}},
         0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const nlohmann::json host = {
            {"active", "Top.asm"}, {"documents", documents}, {"faults", c.faults}};
        // A claimed item costs as much as a real visit: a typed count of 40 gives (9 + 40) *
        // kCallsPerOccurrence on top of the fixed calls.
        EXPECT_EQ(ClaimedItems(host, visits), c.claimed);
        EXPECT_EQ(CallBound(host), kFixedCalls + (visits + c.claimed) * kCallsPerOccurrence);
    }
}

}  // namespace
}  // namespace tolvane::sweep::testing
