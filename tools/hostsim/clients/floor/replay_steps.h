// The steps of a record of calls (tools/hostsim/records/call_record.h), read ahead of the replay so
// that nothing but the calls themselves happens while it runs.
#pragma once

#include <windows.h>

#include <cstdint>
#include <istream>
#include <string>
#include <vector>

namespace tolvane::floor {

struct Argument {
    VARTYPE type = VT_EMPTY;
    double number = 0;  // every number type, and a boolean as 0 or 1
    std::wstring text;
};

struct Step {
    enum class Kind { Invoke, Names, Query, Freed } kind = Kind::Invoke;
    std::uint64_t object = 0;
    DISPID member = 0;
    WORD flags = 0;
    std::vector<Argument> arguments;  // in parameter order
    std::wstring name;
    IID iid{};
    std::uint64_t result = 0;  // the object the step gives, 0 for none
};

// Throws std::runtime_error naming the line that cannot be read.
std::vector<Step> ReadSteps(std::istream& record);

}  // namespace tolvane::floor
