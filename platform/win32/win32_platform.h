// The platform on Windows: message boxes, the density prompt and the user's number format.
#pragma once

#include "platform/platform.h"

namespace tolvane::win32 {

class Win32Platform final : public platform::Platform {
public:
    automation::Status ShowNotice(const std::string& text, platform::NoticeKind kind,
                                  const std::string& caption) override;
    automation::Outcome<std::string> AskText(const std::string& prompt,
                                             const std::string& caption) override;
    // The separators of the user's locale as set in Windows, read afresh each time.
    automation::NumberFormat UserNumberFormat() override;
};

}  // namespace tolvane::win32
