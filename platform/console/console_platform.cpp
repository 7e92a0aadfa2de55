/*
 * Lays out notices and prompts as labelled, indented blocks on one output stream. Ask alone draws
 * on the answer source, one answer per prompt; AskText goes through it and flattens a cancelled
 * prompt to empty text. Source and stream are held by reference, so both must outlive the object.
 */
#include "platform/console/console_platform.h"

#include <utility>

namespace tolvane::platform {

namespace {

constexpr char kIndent[] = "    ";

}  // namespace

ConsolePlatform::ConsolePlatform(automation::NumberFormat format, AnswerSource& answers,
                                 std::ostream& output)
    : format_(std::move(format)), answers_(answers), output_(output) {}

automation::Status ConsolePlatform::ShowNotice(const std::string& text, NoticeKind kind,
                                               const std::string& caption) {
    PrintBlock(kind == NoticeKind::Error ? "error" : "information", caption, text);
    // The button is only printed: nothing is read here, so a notice uses up no scripted answer.
    output_ << kIndent << "[OK]\n\n" << std::flush;
    return {};
}

automation::Outcome<std::string> ConsolePlatform::AskText(const std::string& prompt,
                                                          const std::string& caption) {
    return Ask(prompt, caption).value_or(std::string());
}

std::optional<std::string> ConsolePlatform::Ask(const std::string& prompt,
                                                const std::string& caption) {
    // The exchange stands first so that the first prompt sets the flag even when there is no note.
    if (!std::exchange(asked_, true) && !answers_.FirstPromptNote().empty()) {
        output_ << answers_.FirstPromptNote() << "\n\n";
    }
    PrintBlock("prompt", caption, prompt);
    // Flushed before the read, which may block while the prompt is still buffered.
    output_ << kIndent << "> " << std::flush;
    auto answer = answers_.NextAnswer();
    // A typed answer is on the screen already, followed by its line break.
    if (!answers_.IsOnScreen() || !answer) output_ << answer.value_or("[Cancel]") << '\n';
    output_ << '\n' << std::flush;
    return answer;
}

// The label and caption on one line, then the text indented, line by line.
void ConsolePlatform::PrintBlock(const std::string& label, const std::string& caption,
                                 const std::string& text) {
    output_ << '[' << label << "] " << caption << '\n';
    std::string::size_type start = 0;
    while (true) {
        const auto end = text.find('\n', start);
        // On the last line `end` is npos and substr stops at the text's end: "a\nb" gives "a" from
        // 0, then "b" from 2. Empty text still prints one indented line.
        output_ << kIndent << text.substr(start, end - start) << '\n';
        if (end == std::string::npos) break;
        start = end + 1;
    }
}

}  // namespace tolvane::platform
