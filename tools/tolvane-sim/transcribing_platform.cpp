/*
 * Puts a transcript and planned faults in front of the console. Each call first asks the fault
 * plan; a caught call is entered with its failure and returned without touching the console.
 */
#include "tools/tolvane-sim/transcribing_platform.h"

namespace tolvane::tools {

automation::Status TranscribingPlatform::ShowNotice(const std::string& text,
                                                    platform::NoticeKind kind,
                                                    const std::string& caption) {
    const char* kind_name = kind == platform::NoticeKind::Error ? "error" : "information";
    if (const auto* failure = faults_.Catch(runner::PlatformOperation::ShowNotice)) {
        transcript_.Notice(kind_name, caption, text, *failure);
        return *failure;
    }
    // Entered before the console is called, so the entry stands even if the console then reports a
    // failure, which goes to the caller only.
    transcript_.Notice(kind_name, caption, text);
    return console_.ShowNotice(text, kind, caption);
}

// Asks the console directly, so that Cancel is recorded as such and not as empty text.
automation::Outcome<std::string> TranscribingPlatform::AskText(const std::string& prompt,
                                                               const std::string& caption) {
    if (const auto* failure = faults_.Catch(runner::PlatformOperation::AskText)) {
        transcript_.Prompt(caption, prompt, std::nullopt, *failure);
        return *failure;
    }
    // The answer is recorded before it is moved out in the return. A cancelled prompt reaches the
    // caller as empty text; only the transcript keeps the difference.
    auto answer = console_.Ask(prompt, caption);
    transcript_.Prompt(caption, prompt, answer);
    return std::move(answer).value_or(std::string());
}

}  // namespace tolvane::tools
