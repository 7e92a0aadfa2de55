// A text the host gives, as the program shows it in a notice or the prompt: what the host gave,
// cut at a bound that no real document name or failure description reaches, so that every
// notice fits the screen, and with every NUL made visible. The edition's own texts around it
// are never cut.
#pragma once

#include <cstddef>
#include <string>

namespace tolvane::automation {

// A file name has at most 255 characters and the host's descriptions run to a few lines; a
// notice that joins a name and a description at these bounds still fits a screen of 1024 by
// 768 pixels.
inline constexpr std::size_t kShownCharacters = 400;
inline constexpr std::size_t kShownLines = 8;

// The UTF-8 text with each NUL replaced by U+FFFD, the mark the conversion from the host's
// UTF-16 already puts where a lone surrogate stood, so that every character of the host's that
// cannot be shown as what it is looks the same. Beyond kShownCharacters characters or
// kShownLines lines (a line ends at CR LF, LF or CR), it is cut there and ends in "…"
// (U+2026).
std::string ShownHostText(const std::string& text);

}  // namespace tolvane::automation
