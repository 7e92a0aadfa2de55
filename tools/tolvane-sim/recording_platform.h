// The console platform with every notice and prompt entered in the run's transcript.
#pragma once

#include <string>

#include "platform/console/console_platform.h"
#include "sim/transcript.h"

namespace tolvane::tools {

// Notices are entered in the transcript before the console shows them, prompts only after the
// console has answered, since the entry includes the answer.
class RecordingPlatform : public platform::Platform {
public:
    RecordingPlatform(platform::ConsolePlatform& console, sim::Transcript& transcript)
        : console_(console), transcript_(transcript) {}

    automation::Status ShowNotice(const std::string& text, platform::NoticeKind kind,
                                  const std::string& caption) override;
    automation::Outcome<std::string> AskText(const std::string& prompt,
                                             const std::string& caption) override;
    // Passed straight through, with no transcript entry.
    automation::NumberFormat UserNumberFormat() override { return console_.UserNumberFormat(); }

private:
    // Both references are borrowed, so the console and the transcript must outlive this object.
    platform::ConsolePlatform& console_;
    sim::Transcript& transcript_;
};

}  // namespace tolvane::tools
