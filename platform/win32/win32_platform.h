// The platform on Windows: message boxes, the density prompt and number reading.
#pragma once

#include "host/automation/wording.h"
#include "platform/platform.h"

namespace tolvane::win32 {

class Win32Platform final : public platform::Platform {
public:
    // The wording of the edition, for the failures of number reading.
    explicit Win32Platform(const automation::Wording& wording) : wording_(wording) {}

    automation::Status ShowNotice(const std::string& text, platform::NoticeKind kind,
                                  const std::string& caption) override;
    automation::Outcome<std::string> AskText(const std::string& prompt,
                                             const std::string& caption) override;
    automation::Outcome<double> ParseNumber(const std::string& text) override;

private:
    const automation::Wording& wording_;
};

}  // namespace tolvane::win32
