// The text of a notice as a message box can show it within the screen. A message box breaks
// its lines only between words, so a word wider than the screen, as a host's name or
// description may hold, would make the box wider than the screen.
#pragma once

#include <string>

namespace tolvane::win32 {

// The text with each word that is wider than half the work area, in the font message boxes
// use, broken into lines that are not. Any other text stays as it is.
std::wstring NoticeLines(const std::wstring& text);

}  // namespace tolvane::win32
