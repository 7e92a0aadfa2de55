// A platform for the core's unit tests: records every notice and prompt in order, answers the
// prompts from a script and has the number format a test gives it, en-US unless told. The
// benchmarks have a platform of their own that records next to nothing
// (tests/support/same_answer_platform.h), since records would add to their figures.
#pragma once

#include <deque>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "platform/platform.h"

namespace tolvane::unit {

// What the user was shown: a notice of either kind, or the density prompt.
struct Shown {
    enum class Kind { ErrorNotice, InfoNotice, Prompt };

    Kind kind;
    std::string caption;
    std::string text;

    bool operator==(const Shown&) const = default;
};
using ShownEvents = std::vector<Shown>;

// For the tests' failure messages: error [caption] text.
void PrintTo(const Shown& shown, std::ostream* out);

// The events as the tests expect them.
Shown ErrorNotice(const std::string& caption, const std::string& text);
Shown InfoNotice(const std::string& caption, const std::string& text);
Shown Prompt(const std::string& caption, const std::string& text);

class RecordingPlatform : public platform::Platform {
public:
    // One answer per prompt, in order; an absent answer, or none left, is Cancel.
    std::deque<std::optional<std::string>> answers;
    // Makes every notice fail to show, as a message box that cannot be created.
    bool notices_fail = false;
    automation::NumberFormat number_format{".", ","};

    const ShownEvents& Events() const { return events_; }

    automation::Status ShowNotice(const std::string& text, platform::NoticeKind kind,
                                  const std::string& caption) override;
    automation::Outcome<std::string> AskText(const std::string& prompt,
                                             const std::string& caption) override;
    automation::NumberFormat UserNumberFormat() override { return number_format; }

private:
    ShownEvents events_;
};

}  // namespace tolvane::unit
