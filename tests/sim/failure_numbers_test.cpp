// The program's failure numbers against the simulated host's own, which are written out apart
// from them: a slip on either side shows here by the number's name, where a host that took the
// program's table would mirror it and pass on both runners. The program tells an undeclared
// member by kMemberNotFound (NestedAsTop's fallback by name), a missing host by kNotRunning.
#include "host/automation/failure_numbers.h"

#include <gtest/gtest.h>

#include <cstdint>

#include "sim/host_failures.h"

namespace tolvane::sim::testing {
namespace {

TEST(FailureNumbers, TheProgramTellsTheNumbersTheHostAnswersWith) {
    namespace program = automation::failure_numbers;
    const struct {
        const char* name;
        std::int32_t program;
        std::int32_t host;
    } cases[] = {
        {"member not found", program::kMemberNotFound, host_failures::kMemberNotFound},
        {"type mismatch", program::kTypeMismatch, host_failures::kTypeMismatch},
        {"unknown name", program::kUnknownName, host_failures::kUnknownName},
        {"overflow", program::kOverflow, host_failures::kOverflow},
        {"bad parameter count", program::kBadParameterCount, host_failures::kBadParameterCount},
        {"not a collection", program::kNotACollection, host_failures::kNotACollection},
        {"no interface", program::kNoInterface, host_failures::kNoInterface},
        {"not running", program::kNotRunning, host_failures::kNotRunning},
        {"invalid class name", program::kInvalidClassName, host_failures::kInvalidClassName},
        {"unspecified", program::kUnspecified, host_failures::kRefused},
    };
    for (const auto& c : cases) EXPECT_EQ(c.program, c.host) << c.name;
}

}  // namespace
}  // namespace tolvane::sim::testing
