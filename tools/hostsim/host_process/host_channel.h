// The line between hostsim and the process that serves its host: one JSON object a line,
// over a pipe each way.
#pragma once

#include <windows.h>

#include <optional>
#include <string>

#include <nlohmann/json.hpp>

namespace tolvane::hostsim {

// Writes whole lines; false once the other end has gone.
bool WriteMessage(HANDLE pipe, const nlohmann::json& message);

class MessageReader {
public:
    explicit MessageReader(HANDLE pipe) : pipe_(pipe) {}
    // The next message; nothing once the other end has gone or sent a line that is no JSON.
    std::optional<nlohmann::json> Next();

private:
    HANDLE pipe_;
    std::string buffered_;
};

}  // namespace tolvane::hostsim
