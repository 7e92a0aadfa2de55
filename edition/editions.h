// Every edition by name, with its profile and its program: what the runners, hostsim and the
// tests choose from. The programs never link this; each links its own profile alone.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tolvane::edition {

struct EditionProfile;

enum class Edition { English, German };

struct EditionEntry {
    Edition edition;
    const char* name;     // as the runners' --edition and the scenario files spell it
    const char* program;  // the file name without ".exe", as apps/CMakeLists.txt names it too
    const EditionProfile& (*profile)();
};

// In the order the runners' messages list them.
const std::vector<EditionEntry>& AllEditions();
const EditionEntry& EntryOf(Edition edition);
std::optional<Edition> FindEdition(std::string_view name);
// The names in the order of AllEditions(), for messages that list the choices.
std::vector<std::string> EditionNames();

}  // namespace tolvane::edition
