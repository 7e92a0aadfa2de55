// A platform that answers every prompt with the same entry, as a user who always types it
// would, closes every notice at once keeping its text, and has the en-US number format. The
// benchmarks run with it: unlike the unit tests' RecordingPlatform it keeps no record of each
// event, which would add to their heap and instruction figures.
#pragma once

#include <cstddef>
#include <string>
#include <utility>
#include <vector>

#include "platform/platform.h"

namespace tolvane::test_support {

class SameAnswerPlatform final : public platform::Platform {
public:
    explicit SameAnswerPlatform(std::string entry = {}) : entry_(std::move(entry)) {}

    automation::Status ShowNotice(const std::string& text, platform::NoticeKind,
                                  const std::string&) override {
        notices.push_back(text);
        return {};
    }
    automation::Outcome<std::string> AskText(const std::string&, const std::string&) override {
        ++prompts;
        return entry_;
    }
    automation::NumberFormat UserNumberFormat() override { return {".", ","}; }

    std::vector<std::string> notices;
    std::size_t prompts = 0;

private:
    std::string entry_;
};

}  // namespace tolvane::test_support
