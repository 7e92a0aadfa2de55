#include "tools/tolvane-sim/recording_platform.h"

namespace tolvane::tools {

automation::Status RecordingPlatform::ShowNotice(const std::string& text, platform::NoticeKind kind,
                                                 const std::string& caption) {
    transcript_.Notice(kind == platform::NoticeKind::Error ? "error" : "information", caption,
                       text);
    return console_.ShowNotice(text, kind, caption);
}

// Asks the console directly, so that Cancel is recorded as such and not as empty text.
automation::Outcome<std::string> RecordingPlatform::AskText(const std::string& prompt,
                                                            const std::string& caption) {
    auto answer = console_.Ask(prompt, caption);
    transcript_.Prompt(caption, prompt, answer);
    return std::move(answer).value_or(std::string());
}

}  // namespace tolvane::tools
