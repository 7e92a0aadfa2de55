/*
 * Drives the updater against a simulated host through metering references, then judges the run by
 * what it left behind, reporting the first failed check.
 */
#include "benchmarks/metered_walk.h"

#include "edition/edition_profile.h"
#include "tests/support/same_answer_platform.h"
#include "updater/module1.h"

namespace tolvane::bench {

// Fields initialise in header order, which must stay: running_objects_ needs host_ and meter_, and
// link_ needs running_objects_.
MeteredWalk::MeteredWalk(const nlohmann::json& host)
    : host_(host, "benchmark", transcript_),
      running_objects_(MeteredHost(host_.RunningObjects(), meter_)),
      link_(*running_objects_, edition::GermanProfile().AutomationWording) {}

std::optional<std::string> MeteredWalk::Run() {
    test_support::SameAnswerPlatform platform;
    updater::Module1(link_, platform, edition::GermanProfile()).Main();
    if (platform.prompts + platform.notices.size() != 1)
        return "the run showed dialogs besides the completion notice";
    // link_ outlives the run, so a zero count means Main itself let go.
    if (host_.HeldReferences() != 0) return "the run left host references held";
    if (!host_.CallViolations().empty()) return host_.CallViolations().front();
    if (!transcript_.Events().empty()) return "the host computed properties: a document had none";
    return std::nullopt;
}

}  // namespace tolvane::bench
