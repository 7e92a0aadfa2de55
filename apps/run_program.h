// One run of Tolvane on the real host, for a Windows entry point with its edition's profile.
#pragma once

#include "edition/edition_profile.h"

namespace tolvane::apps {

// Always 0: the program has no exit status of its own.
int RunProgram(const edition::EditionProfile& profile) noexcept;

}  // namespace tolvane::apps
