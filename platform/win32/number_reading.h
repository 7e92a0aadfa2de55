// Numbers typed by the user, read the way Windows reads them in the user's regional format.
#pragma once

#include <string>

#include "host/automation/failure.h"
#include "host/automation/wording.h"

namespace tolvane::win32 {

// A finite double; fails on empty text, text that is not a number, and values beyond a double.
automation::Outcome<double> ReadNumber(const std::string& text, const automation::Wording& wording);

}  // namespace tolvane::win32
