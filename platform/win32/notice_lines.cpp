#include "platform/win32/notice_lines.h"

#include <windows.h>

#include <algorithm>
#include <optional>

#include "platform/win32/message_box_font.h"
#include "windows/unique_owners.h"

namespace tolvane::win32 {

namespace {

// A memory device context with the font of message boxes selected, given back on every path.
class MessageFontDc {
public:
    MessageFontDc() : dc_(CreateCompatibleDC(nullptr)) {
        const std::optional<LOGFONTW> font = MessageBoxFont();
        if (!dc_ || !font) return;
        font_.reset(CreateFontIndirectW(&*font));
        if (font_) font_selected_ = windows::SelectInto(dc_.get(), font_.get());
    }

    // Null when the font could not be had.
    HDC get() const { return font_selected_ ? dc_.get() : nullptr; }

private:
    windows::UniqueHdc dc_;
    windows::UniqueHfont font_;
    windows::UniqueSelectObject font_selected_;  // last: the old font goes back first
};

bool EndsWord(wchar_t character) {
    return character == L' ' || character == L'\t' || character == L'\n' || character == L'\r';
}

// How many of the word's characters fit in `widest` pixels: at least one, and never half of
// a surrogate pair.
int FittingPart(HDC dc, const wchar_t* word, int length, int widest) {
    int fitting = 0;
    SIZE size{};
    if (!GetTextExtentExPointW(dc, word, length, widest, &fitting, nullptr, &size)) return length;
    if (fitting > 1 && fitting < length && IS_HIGH_SURROGATE(word[fitting - 1])) --fitting;
    return std::max(fitting, 1);
}

}  // namespace

std::wstring NoticeLines(const std::wstring& text) {
    RECT work{};
    const MessageFontDc dc;
    if (dc.get() == nullptr || !SystemParametersInfoW(SPI_GETWORKAREA, 0, &work, 0)) return text;
    const int widest = (work.right - work.left) / 2;
    std::wstring lines;
    std::wstring::size_type at = 0;
    while (at < text.size()) {
        if (EndsWord(text[at])) {
            lines += text[at++];
            continue;
        }
        std::wstring::size_type end = at;
        while (end < text.size() && !EndsWord(text[end])) ++end;
        // Piece by piece, each as wide as a line may be.
        while (at < end) {
            const int length = static_cast<int>(end - at);
            SIZE size{};
            const bool fits = GetTextExtentPoint32W(dc.get(), text.data() + at, length, &size) &&
                              size.cx <= widest;
            const int part =
                fits ? length : FittingPart(dc.get(), text.data() + at, length, widest);
            lines.append(text, at, static_cast<std::size_t>(part));
            at += static_cast<std::size_t>(part);
            if (at < end) lines += L'\n';
        }
    }
    return lines;
}

}  // namespace tolvane::win32
