// Text between the program's UTF-8 strings and the UTF-16 that Windows and COM speak.
#pragma once

#include <string>

namespace tolvane::windows {

// Invalid sequences become U+FFFD rather than failing: a text is always shown.
std::wstring Widen(const std::string& utf8);
std::string Narrow(const wchar_t* utf16, std::size_t length);
std::string Narrow(const std::wstring& utf16);

}  // namespace tolvane::windows
