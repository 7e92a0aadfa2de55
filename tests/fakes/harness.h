// The procedures wired to the fake host and the fake platform, for one edition.
#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "edition/edition_profile.h"
#include "edition/editions.h"
#include "host/automation/failure_numbers.h"
#include "host/host_link.h"
#include "tests/fakes/fake_assembly.h"
#include "tests/fakes/fake_host.h"
#include "tests/fakes/recording_platform.h"
#include "updater/module1.h"

namespace tolvane::unit {

// The names the unit tests use throughout.
using edition::EditionProfile;
using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::IsEmpty;
namespace failure_numbers = automation::failure_numbers;
namespace members = host::members;

struct Harness {
    explicit Harness(const edition::EditionProfile& edition)
        : profile(edition),
          link(host, edition.AutomationWording),
          module(link, platform, edition) {}

    FakeHost host;
    FakeAssembly assembly{host};
    RecordingPlatform platform;
    const edition::EditionProfile& profile;
    host::HostLink link;
    updater::Module1 module;
};

using Names = std::vector<std::string>;

// A test that runs alike in every edition, and its parameters.
using EditionTest = ::testing::TestWithParam<const edition::EditionProfile*>;
inline auto EveryEdition() {
    std::vector<const edition::EditionProfile*> profiles;
    for (const auto& entry : edition::AllEditions()) profiles.push_back(&entry.profile());
    return ::testing::ValuesIn(profiles);
}

// Names the instances of an edition-parameterised test after the edition's title.
struct EditionName {
    template <typename ParamInfo>
    std::string operator()(const ParamInfo& info) const {
        return info.param->AppTitle;
    }
};

// Nothing of the program's outlives what it did: no reference held, no array the host placed.
inline void ExpectNothingHeld(const FakeHost& host) {
    EXPECT_EQ(host.HeldReferences(), 0);
    EXPECT_EQ(host.HeldArrays(), 0);
}

// Runs each case of a table on a harness of its own for the edition, named in the failure
// trace. `run` arranges and runs the case and makes the checks of its own; then the platform
// must have shown the case's events, `events(edition)`, and nothing may be left held.
template <typename Case, typename Run>
void ForEachCase(const edition::EditionProfile& edition, const std::vector<Case>& cases, Run run) {
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Harness harness(edition);
        run(c, harness);
        EXPECT_THAT(harness.platform.Events(), ::testing::ElementsAreArray(c.events(edition)));
        ExpectNothingHeld(harness.host);
    }
}

}  // namespace tolvane::unit
