// The recording platform's notices and prompts.
#include "tests/fakes/recording_platform.h"

#include "host/automation/failure_numbers.h"

namespace tolvane::unit {

namespace {
// Both overrides append to one list, so a test can check the order of notices and prompts against
// each other. The three factories build recorded and expected events alike, which leaves kind,
// caption and text as the whole of a comparison; PrintTo words an event for the message of a
// failed one.
const automation::Failure kNoticeFailed{automation::failure_numbers::kUnspecified,
                                        "no message box"};

const char* KindName(Shown::Kind kind) {
    switch (kind) {
        case Shown::Kind::ErrorNotice:
            return "error";
        case Shown::Kind::InfoNotice:
            return "information";
        case Shown::Kind::Prompt:
            break;
    }
    return "prompt";
}
}  // namespace

void PrintTo(const Shown& shown, std::ostream* out) {
    *out << KindName(shown.kind) << " [" << shown.caption << "] " << shown.text;
}

Shown ErrorNotice(const std::string& caption, const std::string& text) {
    return {Shown::Kind::ErrorNotice, caption, text};
}

Shown InfoNotice(const std::string& caption, const std::string& text) {
    return {Shown::Kind::InfoNotice, caption, text};
}

Shown Prompt(const std::string& caption, const std::string& text) {
    return {Shown::Kind::Prompt, caption, text};
}

automation::Status RecordingPlatform::ShowNotice(const std::string& text, platform::NoticeKind kind,
                                                 const std::string& caption) {
    // Recorded before notices_fail is looked at, so a notice that fails to show still stands among
    // the events. The factories take the caption first, the reverse of this method's order.
    events_.push_back(kind == platform::NoticeKind::Error ? ErrorNotice(caption, text)
                                                          : InfoNotice(caption, text));
    if (notices_fail) return kNoticeFailed;
    return {};
}

automation::Outcome<std::string> RecordingPlatform::AskText(const std::string& prompt,
                                                            const std::string& caption) {
    events_.push_back(Prompt(caption, prompt));
    // With answers {"7", nullopt}, the first prompt gives "7"; the second, and a third with the
    // script used up, both give empty text.
    if (answers.empty()) return std::string();
    const std::optional<std::string> answer = answers.front();
    answers.pop_front();
    return answer.value_or(std::string());
}

}  // namespace tolvane::unit
