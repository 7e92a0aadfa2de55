#include "tools/hostsim/records/call_record.h"

#include <filesystem>

#include "sim/scenario_error.h"
#include "windows/wide_text.h"

namespace tolvane::hostsim {

namespace {

// The value of an argument as the call received it; null where the type has none to replay.
nlohmann::json ValueOf(const VARIANT& variant) {
    switch (V_VT(&variant)) {
        case VT_I2:
            return V_I2(&variant);
        case VT_I4:
            return V_I4(&variant);
        case VT_R8:
            return V_R8(&variant);
        case VT_BOOL:
            return V_BOOL(&variant) != VARIANT_FALSE;
        case VT_BSTR: {
            const BSTR text = V_BSTR(&variant);
            return windows::Narrow(text, text ? SysStringLen(text) : 0);
        }
        case VT_BYREF | VT_I4:
            return *V_I4REF(&variant);
        case VT_BYREF | VT_R8:
            return *V_R8REF(&variant);
        default:
            return nullptr;
    }
}

// The variants hold the arguments last first.
const VARIANT& Argument(const DISPPARAMS& parameters, UINT position) {
    return parameters.rgvarg[parameters.cArgs - 1 - position];
}

}  // namespace

CallRecord::CallRecord(const std::string& path)
    : path_(path), file_(std::filesystem::u8path(path), std::ios::binary) {
    if (!file_) throw sim::ScenarioError(path + ": cannot be written");
}

nlohmann::json CallRecord::ArgumentsOf(const DISPPARAMS& parameters) {
    nlohmann::json arguments = nlohmann::json::array();
    for (UINT position = 0; position < parameters.cArgs; ++position) {
        const VARIANT& argument = Argument(parameters, position);
        arguments.push_back({V_VT(&argument), ValueOf(argument)});
    }
    return arguments;
}

void CallRecord::Invoked(std::uint64_t object, DISPID member, WORD flags, nlohmann::json arguments,
                         const DISPPARAMS& after, std::uint64_t result) {
    nlohmann::json written = nlohmann::json::array();
    for (UINT position = 0; position < after.cArgs; ++position) {
        const VARIANT& argument = Argument(after, position);
        const bool by_reference_number =
            V_VT(&argument) == (VT_BYREF | VT_I4) || V_VT(&argument) == (VT_BYREF | VT_R8);
        written.push_back(by_reference_number ? ValueOf(argument) : nullptr);
    }
    nlohmann::json entry = {{"object", object},
                            {"invoke", member},
                            {"flags", flags},
                            {"arguments", std::move(arguments)},
                            {"written", std::move(written)}};
    if (result != 0) entry["result"] = result;
    Write(entry);
}

void CallRecord::Named(std::uint64_t object, const wchar_t* name) {
    Write({{"object", object}, {"names", windows::Narrow(name, wcslen(name))}});
}

void CallRecord::Queried(std::uint64_t object, REFIID iid, std::uint64_t result) {
    wchar_t text[40] = {};
    StringFromGUID2(iid, text, 40);
    Write({{"object", object}, {"query", windows::Narrow(text)}, {"result", result}});
}

void CallRecord::Freed(std::uint64_t object) { Write({{"freed", object}}); }

void CallRecord::Close() {
    file_.close();
    if (!file_) throw sim::ScenarioError(path_ + ": cannot be written");
}

// Entries come from COM's calls and from destructors, where nothing may throw: a failed write
// shows when the record is closed.
void CallRecord::Write(const nlohmann::json& entry) noexcept {
    try {
        file_ << entry.dump() << '\n';
    } catch (...) {
        file_.setstate(std::ios::badbit);
    }
}

}  // namespace tolvane::hostsim
