#include "platform/console/answer_source.h"

namespace tolvane::platform {

std::optional<std::string> ScriptedAnswers::NextAnswer() {
    if (next_ == answers_.size()) return std::nullopt;
    return answers_[next_++];
}

std::optional<std::string> TerminalAnswers::NextAnswer() {
    std::string line;
    if (!std::getline(input_, line)) return std::nullopt;
    // A line typed on Windows, or piped from a file written there, ends in a carriage return.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    return line;
}

}  // namespace tolvane::platform
