// The platform on a text terminal: notices and prompts printed, answers scripted or typed,
// and the number format it is given.
#pragma once

#include <optional>
#include <ostream>
#include <string>

#include "platform/console/answer_source.h"
#include "platform/platform.h"

namespace tolvane::platform {

class ConsolePlatform : public Platform {
public:
    ConsolePlatform(automation::NumberFormat format, AnswerSource& answers, std::ostream& output);

    automation::Status ShowNotice(const std::string& text, NoticeKind kind,
                                  const std::string& caption) override;
    // Cancel gives empty text, as the dialog does.
    automation::Outcome<std::string> AskText(const std::string& prompt,
                                             const std::string& caption) override;
    automation::NumberFormat UserNumberFormat() override { return format_; }

    // The prompt with its outcome told apart: the text confirmed with OK, or nothing for
    // Cancel.
    std::optional<std::string> Ask(const std::string& prompt, const std::string& caption);

private:
    void PrintBlock(const std::string& label, const std::string& caption, const std::string& text);

    automation::NumberFormat format_;
    AnswerSource& answers_;
    std::ostream& output_;
    bool asked_ = false;
};

}  // namespace tolvane::platform
