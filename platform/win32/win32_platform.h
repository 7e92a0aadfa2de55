// The platform on Windows: message boxes, the density prompt and number reading.
#pragma once

#include "edition/edition_profile.h"
#include "platform/platform.h"

namespace tolvane::win32 {

class Win32Platform final : public platform::Platform {
public:
    // The edition gives the prompt's button labels and the wording of number reading's failures.
    explicit Win32Platform(const edition::EditionProfile& profile) : profile_(profile) {}

    automation::Status ShowNotice(const std::string& text, platform::NoticeKind kind,
                                  const std::string& caption) override;
    automation::Outcome<std::string> AskText(const std::string& prompt,
                                             const std::string& caption) override;
    automation::Outcome<double> ParseNumber(const std::string& text) override;

private:
    const edition::EditionProfile& profile_;
};

}  // namespace tolvane::win32
