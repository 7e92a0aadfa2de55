// A platform for the core's unit tests: records every notice and prompt in order, answers the
// prompts from a script and has the number format a test gives it, en-US unless told. The
// benchmarks have a platform of their own that records next to nothing
// (tests/support/same_answer_platform.h), since records would add to their figures.
#pragma once

#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "platform/platform.h"

namespace tolvane::unit {

class RecordingPlatform : public platform::Platform {
public:
    // One answer per prompt, in order; an absent answer, or none left, is Cancel.
    std::deque<std::optional<std::string>> answers;
    // Makes every notice fail to show, as a message box that cannot be created.
    bool notices_fail = false;
    automation::NumberFormat number_format{".", ","};

    // "error [Error] text", "information [Tolvane] text", "prompt [caption] text".
    const std::vector<std::string>& Events() const { return events_; }

    automation::Status ShowNotice(const std::string& text, platform::NoticeKind kind,
                                  const std::string& caption) override;
    automation::Outcome<std::string> AskText(const std::string& prompt,
                                             const std::string& caption) override;
    automation::NumberFormat UserNumberFormat() override { return number_format; }

private:
    std::vector<std::string> events_;
};

// The event lines as the fake writes them.
std::string ErrorNotice(const std::string& caption, const std::string& text);
std::string InfoNotice(const std::string& caption, const std::string& text);
std::string Prompt(const std::string& caption, const std::string& text);

}  // namespace tolvane::unit
