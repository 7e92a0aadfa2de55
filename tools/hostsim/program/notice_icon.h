// Which icon a message box shows, told by what is on the screen: the icon control holds a copy
// of the system icon under a handle of its own, so only its pixels say which one it is.
#pragma once

#include <windows.h>

#include <optional>
#include <string>

namespace tolvane::hostsim {

// "error" for the stop icon, "information" for the information icon; nothing while the icon
// cannot be read or looks like neither.
std::optional<std::string> NoticeIconKind(HWND icon_control);

}  // namespace tolvane::hostsim
