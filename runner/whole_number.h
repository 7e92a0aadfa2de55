// The one reader of a whole number given on a tool's command line.
#pragma once

#include <cstdint>
#include <string>

namespace tolvane::runner {

// `text` as a whole number from `least` to `most`: decimal digits only, with no sign, no blank
// and nothing after them. Throws UsageError naming the option and its bounds.
std::uint64_t WholeNumber(const std::string& option, const std::string& text, std::uint64_t least,
                          std::uint64_t most);

}  // namespace tolvane::runner
