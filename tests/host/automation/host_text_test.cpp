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

// One character of three bytes in UTF-8 (U+2026). It comes on top of the bound: a cut text is
// kShownCharacters characters and then this.
const std::string kEllipsis = "\xE2\x80\xA6";
// U+FFFD in UTF-8. One stands in for one NUL, so the replacement leaves the character count of a
// text as it was.
const std::string kReplacement = "\xEF\xBF\xBD";

// The part is appended by its stored length, so a NUL inside it survives the repetition. Zero
// times gives an empty text.
std::string Repeated(const std::string& part, std::size_t times) {
    std::string text;
    for (std::size_t i = 0; i < times; ++i) text += part;
    return text;
}

// Five characters a word, blank included.
std::string Words(std::size_t characters) { return Repeated("word ", characters / 5); }

// The breaks stand between the lines and none follows the last: three lines have two breaks. A
// count of zero still gives one line.
std::string Lines(std::size_t count, const std::string& line_break) {
    std::string text = "line";
    for (std::size_t i = 1; i < count; ++i) text += line_break + "line";
    return text;
}

// The cases need a kShownCharacters that divides by five and by two. Words rounds down to whole
// words: with a bound of 12 it would give 10 characters, and the added "x" would still fit. Texts
// with a NUL are given their length, because a plain literal would end at the NUL: "Brack", the
// NUL and "et.par" make 5 + 1 + 6 = 12.
TEST(ShownHostText, KeepsWhatFitsAndCutsWhatDoesNotAtTheBounds) {
    const struct {
        const char* name;
        std::string text;
        std::string shown;
    } cases[] = {
        {"empty", "", ""},
        {"an ordinary name", "Grundplatte.par", "Grundplatte.par"},
        {"characters up to the bound", Words(kShownCharacters), Words(kShownCharacters)},
        {"one character beyond", Words(kShownCharacters) + "x",
         Words(kShownCharacters) + kEllipsis},
        {"a hundred thousand characters", Words(100000), Words(kShownCharacters) + kEllipsis},
        // Characters, not bytes: "ä" is two bytes, "𝄞" four, and none is split.
        {"two-byte characters", Repeated("\xC3\xA4 ", kShownCharacters / 2) + "\xC3\xA4",
         Repeated("\xC3\xA4 ", kShownCharacters / 2) + kEllipsis},
        {"four-byte characters", Repeated("\xF0\x9D\x84\x9E ", kShownCharacters / 2),
         Repeated("\xF0\x9D\x84\x9E ", kShownCharacters / 2)},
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
        {"no blank at all", std::string(100000, 'x'),
         std::string(kShownCharacters, 'x') + kEllipsis},
        {"NULs count as characters", Repeated(std::string("\0 ", 2), kShownCharacters / 2) + "x",
         Repeated(kReplacement + " ", kShownCharacters / 2) + kEllipsis},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ShownHostText(c.text), c.shown) << c.name;
    }
}

}  // namespace
}  // namespace tolvane::unit
