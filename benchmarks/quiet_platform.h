// A platform that counts the dialogs a run shows and closes each at once.
#pragma once

#include <string>

#include "platform/platform.h"

namespace tolvane::bench {

class QuietPlatform final : public platform::Platform {
public:
    automation::Status ShowNotice(const std::string&, platform::NoticeKind,
                                  const std::string&) override {
        ++dialogs;
        return {};
    }
    automation::Outcome<std::string> AskText(const std::string&, const std::string&) override {
        ++dialogs;
        return std::string();
    }
    automation::NumberFormat UserNumberFormat() override { return {".", ","}; }

    long dialogs = 0;
};

}  // namespace tolvane::bench
