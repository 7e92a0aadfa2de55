// Where the console's prompts get their answers: a scenario's script or the terminal.
#pragma once

#include <cstddef>
#include <istream>
#include <optional>
#include <string>
#include <vector>

namespace tolvane::platform {

class AnswerSource {
  public:
    virtual ~AnswerSource() = default;
    // The text confirmed with OK, or nothing for Cancel.
    virtual std::optional<std::string> NextAnswer() = 0;
    // Whether the answer comes without typing, so that the console shows it itself.
    virtual bool IsScripted() const = 0;
};

// Answers given in advance, one per prompt in order; when they run out, every prompt is
// cancelled.
class ScriptedAnswers : public AnswerSource {
  public:
    explicit ScriptedAnswers(std::vector<std::optional<std::string>> answers)
        : answers_(std::move(answers)) {}

    std::optional<std::string> NextAnswer() override;
    bool IsScripted() const override { return true; }

  private:
    std::vector<std::optional<std::string>> answers_;
    std::size_t next_ = 0;
};

// One line typed at the terminal per prompt; the end of the input cancels.
class TerminalAnswers : public AnswerSource {
  public:
    explicit TerminalAnswers(std::istream& input) : input_(input) {}

    std::optional<std::string> NextAnswer() override;
    bool IsScripted() const override { return false; }

  private:
    std::istream& input_;
};

}  // namespace tolvane::platform
