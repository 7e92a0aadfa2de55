// Where the console's prompts get their answers: a scenario's script or the terminal.
#pragma once

#include <cstddef>
#include <istream>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace tolvane::platform {

class AnswerSource {
public:
    virtual ~AnswerSource() = default;
    // The text confirmed with OK, or nothing for Cancel.
    virtual std::optional<std::string> NextAnswer() = 0;
    // Whether the answer is on the screen already, typed and echoed by the terminal; the
    // console shows every other answer itself.
    virtual bool IsOnScreen() const = 0;
    // What to tell the person who answers before the first prompt: how to type an answer, or
    // nothing.
    virtual const std::string& FirstPromptNote() const = 0;
};

// Answers given in advance, one per prompt in order; when they run out, every prompt is
// cancelled.
class ScriptedAnswers : public AnswerSource {
public:
    explicit ScriptedAnswers(std::vector<std::optional<std::string>> answers)
        : answers_(std::move(answers)) {}

    std::optional<std::string> NextAnswer() override;
    bool IsOnScreen() const override { return false; }
    const std::string& FirstPromptNote() const override { return no_note_; }

private:
    const std::string no_note_;
    std::vector<std::optional<std::string>> answers_;
    std::size_t next_ = 0;
};

// One line of input per prompt, typed at the terminal or piped; the end of the input cancels.
class TerminalAnswers : public AnswerSource {
public:
    // interactive: the input is a terminal that echoes what is typed; note: told before the
    // first prompt.
    TerminalAnswers(std::istream& input, bool interactive, std::string note = {})
        : input_(input), interactive_(interactive), note_(std::move(note)) {}

    std::optional<std::string> NextAnswer() override;
    bool IsOnScreen() const override { return interactive_; }
    const std::string& FirstPromptNote() const override { return note_; }

private:
    std::istream& input_;
    bool interactive_;
    std::string note_;
};

}  // namespace tolvane::platform
