// The font in which a message box without an owner shows its text. Such a box, from a process
// without an active window, appears on the primary monitor; a program aware of each monitor's
// DPI sees it drawn at that monitor's DPI, which may differ from the system's.
#pragma once

#include <windows.h>

#include <optional>

namespace tolvane::win32 {

// The message font at the primary monitor's DPI where the system can tell it (Windows 10 from
// version 1607 on), else the one at the system's DPI; nothing when neither can be had.
std::optional<LOGFONTW> MessageBoxFont();

}  // namespace tolvane::win32
