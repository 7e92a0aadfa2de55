#include "host/automation/host_text.h"

#include <algorithm>

namespace tolvane::automation {

namespace {

constexpr char kReplacement[] = "\xEF\xBF\xBD";  // U+FFFD
constexpr char kEllipsis[] = "\xE2\x80\xA6";     // U+2026

// A byte that starts a character: any but the continuation bytes of a UTF-8 sequence.
bool StartsCharacter(char byte) { return (static_cast<unsigned char>(byte) & 0xC0) != 0x80; }

}  // namespace

std::string ShownHostText(const std::string& text) {
    std::string shown;
    shown.reserve(std::min(text.size(), 4 * kShownCharacters));
    std::size_t characters = 0;
    std::size_t lines = 1;
    for (std::string::size_type at = 0; at < text.size(); ++at) {
        const char byte = text[at];
        if (StartsCharacter(byte)) {
            // CR LF ends one line, at its LF.
            const bool ends_line =
                byte == '\n' || (byte == '\r' && text.compare(at, 2, "\r\n") != 0);
            if (++characters > kShownCharacters || (ends_line && ++lines > kShownLines)) {
                if (byte == '\n' && !shown.empty() && shown.back() == '\r') shown.pop_back();
                return shown + kEllipsis;
            }
        }
        if (byte == '\0') {
            shown += kReplacement;
        } else {
            shown += byte;
        }
    }
    return shown;
}

}  // namespace tolvane::automation
