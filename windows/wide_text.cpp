// UTF-8 <-> UTF-16 with the system's own converters.
#include "windows/wide_text.h"

#include <windows.h>

#include <climits>

namespace tolvane::windows {

std::wstring Widen(const std::string& utf8) {
    // The converter takes its length as an int and fails on 0, so empty text and text longer than
    // INT_MAX both give an empty result.
    if (utf8.empty() || utf8.size() > INT_MAX) return {};
    const int length = static_cast<int>(utf8.size());
    // Without a buffer the call only measures: the two bytes C3 A9 give 1. The explicit length
    // keeps a terminator out of the count.
    const int wide_length = MultiByteToWideChar(CP_UTF8, 0, utf8.data(), length, nullptr, 0);
    std::wstring wide(static_cast<std::size_t>(wide_length), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, utf8.data(), length, wide.data(), wide_length);
    return wide;
}

std::string Narrow(const wchar_t* utf16, std::size_t length) {
    if (utf16 == nullptr || length == 0 || length > INT_MAX) return {};
    const int wide_length = static_cast<int>(length);
    // Counts bytes, so the single unit 00E9 gives 2. With CP_UTF8 the last two arguments must be
    // null or the call fails.
    const int narrow_length =
        WideCharToMultiByte(CP_UTF8, 0, utf16, wide_length, nullptr, 0, nullptr, nullptr);
    std::string narrow(static_cast<std::size_t>(narrow_length), '\0');
    WideCharToMultiByte(CP_UTF8, 0, utf16, wide_length, narrow.data(), narrow_length, nullptr,
                        nullptr);
    return narrow;
}

// Passing the size keeps zero characters inside the text.
std::string Narrow(const std::wstring& utf16) { return Narrow(utf16.data(), utf16.size()); }

}  // namespace tolvane::windows
