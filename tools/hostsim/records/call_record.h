// The program's calls as the host's objects receive them, one JSON object a line, for a client
// that makes the same calls again (tools/hostsim/clients/floor). Each object handed out has a
// number, from 1 for the application in the running object table:
//   {"object": 3, "invoke": 37, "flags": 3, "arguments": [[VT, VALUE], ...],
//    "written": [VALUE or null, ...], "result": 4}
//   {"object": 3, "names": "Name"}
//   {"object": 3, "query": "{GUID}", "result": 5}
//   {"freed": 3}
// Arguments come in parameter order, each with its type code and, for a number or text, its
// value (a number by reference: its value on entry); "written" holds what the host wrote into
// numbers by reference; "result" numbers the object a call gave, if it gave one.
#pragma once

#include <windows.h>

#include <cstdint>
#include <fstream>
#include <string>

#include <nlohmann/json.hpp>

namespace tolvane::hostsim {

class CallRecord {
public:
    // Throws sim::ScenarioError when the file cannot be written.
    explicit CallRecord(const std::string& path);

    std::uint64_t NewObject() { return ++objects_; }

    static nlohmann::json ArgumentsOf(const DISPPARAMS& parameters);
    void Invoked(std::uint64_t object, DISPID member, WORD flags, nlohmann::json arguments,
                 const DISPPARAMS& after, std::uint64_t result);
    void Named(std::uint64_t object, const wchar_t* name);
    void Queried(std::uint64_t object, REFIID iid, std::uint64_t result);
    void Freed(std::uint64_t object);
    // Throws sim::ScenarioError when any entry could not be written.
    void Close();

private:
    void Write(const nlohmann::json& entry) noexcept;

    std::string path_;
    std::ofstream file_;
    std::uint64_t objects_ = 0;
};

}  // namespace tolvane::hostsim
