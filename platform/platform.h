// The user-facing facilities the program needs from its platform: modal notices, a one-line
// prompt and the user's number format.
#pragma once

#include <string>

#include "host/automation/failure.h"
#include "host/automation/number_text.h"

namespace tolvane::platform {

enum class NoticeKind { Error, Information };

class Platform {
public:
    virtual ~Platform() = default;

    // A modal message box with one OK button; error bears the stop icon, information the
    // information icon. Which button closed it is of no interest.
    virtual automation::Status ShowNotice(const std::string& text, NoticeKind kind,
                                          const std::string& caption) = 0;
    // A modal one-line prompt with an empty entry field: OK gives the text, Cancel empty text.
    virtual automation::Outcome<std::string> AskText(const std::string& prompt,
                                                     const std::string& caption) = 0;
    // The separators of the user's number format, by which the program reads what the user
    // types and texts the host returns.
    virtual automation::NumberFormat UserNumberFormat() = 0;
};

}  // namespace tolvane::platform
