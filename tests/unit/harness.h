// The procedures wired to the fake host and the fake platform, for one edition.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "edition/edition_profile.h"
#include "edition/editions.h"
#include "host/host_link.h"
#include "tests/unit/fake_assembly.h"
#include "tests/unit/fake_host.h"
#include "tests/unit/fake_platform.h"
#include "updater/module1.h"

namespace tolvane::unit {

struct Harness {
    explicit Harness(const edition::EditionProfile& edition)
        : profile(edition),
          link(host, edition.AutomationWording),
          module(link, platform, edition) {}

    FakeHost host;
    FakeAssembly assembly{host};
    FakePlatform platform;
    const edition::EditionProfile& profile;
    host::HostLink link;
    updater::Module1 module;
};

using Names = std::vector<std::string>;

// The parameters of a test that runs alike in every edition.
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

}  // namespace tolvane::unit
