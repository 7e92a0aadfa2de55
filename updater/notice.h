// A notice shown as a step of a procedure: one that cannot be shown is the step's failure.
#pragma once

#include <string>

#include "platform/platform.h"
#include "updater/last_failure.h"

namespace tolvane::updater {

inline void Notify(platform::Platform& platform, const std::string& text, platform::NoticeKind kind,
                   const std::string& caption, LastFailure& last_failure) {
    last_failure.Record(platform.ShowNotice(text, kind, caption));
}

}  // namespace tolvane::updater
