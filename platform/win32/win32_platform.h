// The platform on Windows: message boxes, the density prompt and the user's number format.
#pragma once

#include "edition/edition_profile.h"
#include "platform/platform.h"

namespace tolvane::win32 {

class Win32Platform final : public platform::Platform {
public:
    // The edition gives the prompt's button labels.
    explicit Win32Platform(const edition::EditionProfile& profile) : profile_(profile) {}

    automation::Status ShowNotice(const std::string& text, platform::NoticeKind kind,
                                  const std::string& caption) override;
    automation::Outcome<std::string> AskText(const std::string& prompt,
                                             const std::string& caption) override;
    // The separators of the user's locale as set in Windows, read afresh each time.
    automation::NumberFormat UserNumberFormat() override;

private:
    const edition::EditionProfile& profile_;
};

}  // namespace tolvane::win32
