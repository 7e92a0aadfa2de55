// The console platform with every notice and prompt entered in the run's transcript, and the
// scenario's platform faults in its place where they catch a call.
#pragma once

#include <string>

#include "platform/console/console_platform.h"
#include "runner/platform_faults.h"
#include "sim/transcript.h"

namespace tolvane::tools {

class TranscribingPlatform : public platform::Platform {
public:
    TranscribingPlatform(platform::ConsolePlatform& console, sim::Transcript& transcript,
                         runner::PlatformFaultPlan& faults)
        : console_(console), transcript_(transcript), faults_(faults) {}

    // A notice or prompt a fault catches is not shown; it is entered with the failure given.
    automation::Status ShowNotice(const std::string& text, platform::NoticeKind kind,
                                  const std::string& caption) override;
    automation::Outcome<std::string> AskText(const std::string& prompt,
                                             const std::string& caption) override;
    automation::NumberFormat UserNumberFormat() override { return console_.UserNumberFormat(); }

private:
    platform::ConsolePlatform& console_;
    sim::Transcript& transcript_;
    runner::PlatformFaultPlan& faults_;
};

}  // namespace tolvane::tools
