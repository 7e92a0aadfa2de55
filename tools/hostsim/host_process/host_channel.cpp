/*
 * Passes JSON messages over a pipe as lines of text, the reader keeping what arrives past one line
 * for its next call.
 */
#include "tools/hostsim/host_process/host_channel.h"

namespace tolvane::hostsim {

// dump() escapes line breaks inside strings, so the one added here marks the message's end.
bool WriteMessage(HANDLE pipe, const nlohmann::json& message) {
    const std::string line = message.dump() + "\n";
    DWORD written = 0;
    return WriteFile(pipe, line.data(), static_cast<DWORD>(line.size()), &written, nullptr) &&
           written == line.size();
}

std::optional<nlohmann::json> MessageReader::Next() {
    for (;;) {
        const auto end = buffered_.find('\n');
        if (end != std::string::npos) {
            const std::string line = buffered_.substr(0, end);
            buffered_.erase(0, end + 1);
            auto message = nlohmann::json::parse(line, nullptr, false);
            if (message.is_discarded()) return std::nullopt;
            return message;
        }
        // A read may bring part of a line or several lines.
        char chunk[4096];
        DWORD read = 0;
        if (!ReadFile(pipe_, chunk, sizeof chunk, &read, nullptr) || read == 0) return std::nullopt;
        buffered_.append(chunk, read);
    }
}

}  // namespace tolvane::hostsim
