// The console's notices and prompts: what they print and which answers they give.
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "platform/console/answer_source.h"
#include "platform/console/console_platform.h"

namespace {

using tolvane::platform::ConsolePlatform;
using tolvane::platform::NoticeKind;
using tolvane::platform::ScriptedAnswers;
using tolvane::platform::TerminalAnswers;

// The queue holds both an empty text and nullopt because they are different answers: an empty
// entry that was confirmed, and a cancel. Once the three answers are used up, a further question
// counts as cancelled.
TEST(ConsolePlatform, ScriptedAnswersGoInOrderAndThenCancel) {
    ScriptedAnswers answers({"2,5", std::nullopt, ""});
    std::ostringstream output;
    ConsolePlatform console({",", "."}, answers, output);

    EXPECT_EQ(console.Ask("p", "c"), "2,5");
    EXPECT_EQ(console.Ask("p", "c"), std::nullopt);
    EXPECT_EQ(console.Ask("p", "c"), "");
    EXPECT_EQ(console.Ask("p", "c"), std::nullopt);
    // AskText turns a cancel into an empty text inside a successful outcome, so its caller cannot
    // tell a cancel from an empty entry, as a caller of Ask can.
    const auto cancelled = console.AskText("p", "c");
    ASSERT_TRUE(cancelled.ok());
    EXPECT_EQ(cancelled.value(), "");
}

TEST(ConsolePlatform, TerminalAnswersAreLinesUntilTheInputEnds) {
    // Three line endings in one input: "0.284" loses its carriage return along with the line
    // break, the bare line break is an empty answer and not a cancel, and "steel" counts although
    // no line break follows it.
    std::istringstream typed("0.284\r\n\nsteel");
    TerminalAnswers answers(typed, /*interactive=*/true);
    std::ostringstream output;
    ConsolePlatform console({".", ","}, answers, output);

    EXPECT_EQ(console.Ask("p", "c"), "0.284");
    EXPECT_EQ(console.Ask("p", "c"), "");
    EXPECT_EQ(console.Ask("p", "c"), "steel");
    EXPECT_EQ(console.Ask("p", "c"), std::nullopt);
}

TEST(ConsolePlatform, TheTerminalsNoteComesOnceJustBeforeTheFirstPrompt) {
    std::istringstream typed("0.284\n");
    // The input holds a single line, so the second prompt meets its end and prints [Cancel] where
    // the first shows 0.284.
    TerminalAnswers answers(typed, /*interactive=*/false, "Type a density.");
    std::ostringstream output;
    ConsolePlatform console({".", ","}, answers, output);

    ASSERT_TRUE(console.ShowNotice("Done before.", NoticeKind::Information, "Tolvane").ok());
    EXPECT_EQ(console.Ask("Density?", "Physical Properties"), "0.284");
    EXPECT_EQ(console.Ask("Density?", "Physical Properties"), std::nullopt);

    // The whole output is compared, which fixes the note's place: after the notice, before the
    // first prompt, and absent before the second.
    EXPECT_EQ(output.str(),
              "[information] Tolvane\n"
              "    Done before.\n"
              "    [OK]\n\n"
              "Type a density.\n\n"
              "[prompt] Physical Properties\n"
              "    Density?\n"
              "    > 0.284\n\n"
              "[prompt] Physical Properties\n"
              "    Density?\n"
              "    > [Cancel]\n\n");
}

TEST(ConsolePlatform, PrintsKindCaptionAndEveryLineOfTheText) {
    ScriptedAnswers answers({std::nullopt});
    std::ostringstream output;
    ConsolePlatform console({".", ","}, answers, output);

    // The line break inside the text must not end the indent: both halves are expected four spaces
    // in, under a caption that stands at the margin.
    ASSERT_TRUE(
        console.ShowNotice("first line\nsecond line", NoticeKind::Error, "Tolvane Error").ok());
    ASSERT_TRUE(
        console.ShowNotice("Tolvane is complete.", NoticeKind::Information, "Tolvane").ok());
    EXPECT_EQ(console.Ask("Please enter a density value for Bolt.par", "Physical Properties"),
              std::nullopt);

    EXPECT_EQ(output.str(),
              "[error] Tolvane Error\n"
              "    first line\n"
              "    second line\n"
              "    [OK]\n\n"
              "[information] Tolvane\n"
              "    Tolvane is complete.\n"
              "    [OK]\n\n"
              "[prompt] Physical Properties\n"
              "    Please enter a density value for Bolt.par\n"
              "    > [Cancel]\n\n");
}

}  // namespace
