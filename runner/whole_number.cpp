#include "runner/whole_number.h"

#include <charconv>
#include <system_error>

#include "runner/runner_options.h"

namespace tolvane::runner {

std::uint64_t WholeNumber(const std::string& option, const std::string& text, std::uint64_t least,
                          std::uint64_t most) {
    std::uint64_t number = 0;
    const char* const end = text.data() + text.size();
    // from_chars takes neither a sign nor a blank, nor an empty text: a digit must come first.
    const auto [stop, error] = std::from_chars(text.data(), end, number);
    if (error != std::errc{} || stop != end || number < least || number > most) {
        throw UsageError(option + " takes a number from " + std::to_string(least) + " to " +
                         std::to_string(most) + ", not \"" + text + "\"");
    }
    return number;
}

}  // namespace tolvane::runner
