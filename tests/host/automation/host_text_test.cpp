// A host's text as shown: whole within the bounds, cut at them with an ellipsis, never within
// a character, and every NUL visible.
#include "host/automation/host_text.h"

#include <gtest/gtest.h>

#include <string>

namespace tolvane::unit {
namespace {

using automation::kShownCharacters;
using automation::kShownLines;
using automation::ShownHostText;

const std::string kEllipsis = "\xE2\x80\xA6";
const std::string kReplacement = "\xEF\xBF\xBD";

std::string Repeated(const std::string& part, std::size_t times) {
    std::string text;
    for (std::size_t i = 0; i < times; ++i) text += part;
    return text;
}

std::string Lines(std::size_t count, const std::string& line_break) {
    std::string text = "line";
    for (std::size_t i = 1; i < count; ++i) text += line_break + "line";
    return text;
}

TEST(ShownHostText, KeepsWhatFitsAndCutsWhatDoesNotAtTheBounds) {
    const struct {
        const char* name;
        std::string text;
        std::string shown;
    } cases[] = {
        {"empty", "", ""},
        {"an ordinary name", "Grundplatte.par", "Grundplatte.par"},
        {"characters up to the bound", std::string(kShownCharacters, 'x'),
         std::string(kShownCharacters, 'x')},
        {"one character beyond", std::string(kShownCharacters + 1, 'x'),
         std::string(kShownCharacters, 'x') + kEllipsis},
        {"a hundred thousand characters", std::string(100000, 'x'),
         std::string(kShownCharacters, 'x') + kEllipsis},
        // Characters, not bytes: "ä" is two bytes, "𝄞" four, and none is split.
        {"two-byte characters", Repeated("\xC3\xA4", kShownCharacters + 3),
         Repeated("\xC3\xA4", kShownCharacters) + kEllipsis},
        {"four-byte characters", Repeated("\xF0\x9D\x84\x9E", kShownCharacters),
         Repeated("\xF0\x9D\x84\x9E", kShownCharacters)},
        {"lines up to the bound", Lines(kShownLines, "\n"), Lines(kShownLines, "\n")},
        {"one line beyond", Lines(kShownLines + 1, "\n"), Lines(kShownLines, "\n") + kEllipsis},
        {"CR LF ends one line", Lines(kShownLines + 1, "\r\n"),
         Lines(kShownLines, "\r\n") + kEllipsis},
        {"CR alone ends a line", Lines(kShownLines + 1, "\r"),
         Lines(kShownLines, "\r") + kEllipsis},
        {"nothing but line breaks", std::string(1000, '\n'),
         std::string(kShownLines - 1, '\n') + kEllipsis},
        {"a NUL within", std::string("Brack\0et.par", 12), "Brack" + kReplacement + "et.par"},
        {"NUL first and last", std::string("\0x\0", 3), kReplacement + "x" + kReplacement},
        {"NULs count as characters", std::string(kShownCharacters + 1, '\0'),
         Repeated(kReplacement, kShownCharacters) + kEllipsis},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ShownHostText(c.text), c.shown) << c.name;
    }
}

}  // namespace
}  // namespace tolvane::unit
