// UTF-8 <-> UTF-16, with the editions' non-ASCII texts.
#include "windows/wide_text.h"

#include <gtest/gtest.h>

namespace tolvane::windows {
namespace {

TEST(WideText, ConvertsBothWaysWithoutLoss) {
    // The literal with ö is split because a hex escape takes in every hex digit that follows, so
    // "\xB6ffnen" would swallow the two letters f.
    const struct {
        std::string utf8;
        std::wstring utf16;
    } cases[] = {
        {"", L""},
        {"Bitte Dichte in kg/m\xC2\xB3 eingeben ", L"Bitte Dichte in kg/m³ eingeben "},
        {"Bitte ein Assembly Dokument \xC3\xB6"
         "ffnen.",
         L"Bitte ein Assembly Dokument öffnen."},
        {"\xF0\x9F\x94\xA9", L"\U0001F529"},  // beyond the BMP: a surrogate pair
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Widen(c.utf8), c.utf16) << c.utf8;
        EXPECT_EQ(Narrow(c.utf16), c.utf8) << c.utf8;
    }
}

TEST(WideText, InvalidUtf8BecomesReplacementCharacters) {
    // The byte FF never occurs in UTF-8. It alone becomes U+FFFD, and the letters on both sides
    // survive.
    EXPECT_EQ(Widen("a\xFF"
                    "b"),
              L"a\uFFFDb");
}

}  // namespace
}  // namespace tolvane::windows
