/*
 * Reads a record with one JSON object per line into steps. The keys present decide a step's kind:
 * "freed" is looked for first, then "names", then "query", and anything else must be a complete
 * invoke. A missing key or wrong type throws, and the first bad line ends the whole reading.
 */
#include "tools/hostsim/clients/floor/replay_steps.h"

#include <stdexcept>

#include <nlohmann/json.hpp>

#include "windows/wide_text.h"

namespace tolvane::floor {

namespace {

// An entry is a pair of type and value: [16389, 1.5] is VT_BYREF | VT_R8 with the number 1.5. A
// null value leaves the number 0 and the text empty.
Argument ArgumentOf(const nlohmann::json& entry) {
    Argument argument;
    argument.type = entry.at(0).get<VARTYPE>();
    const nlohmann::json& value = entry.at(1);
    if (value.is_string()) argument.text = windows::Widen(value.get<std::string>());
    if (value.is_boolean()) argument.number = value.get<bool>() ? 1 : 0;
    if (value.is_number()) argument.number = value.get<double>();
    return argument;
}

Step StepOf(const nlohmann::json& entry) {
    Step step;
    if (entry.contains("freed")) {
        step.kind = Step::Kind::Freed;
        step.object = entry.at("freed").get<std::uint64_t>();
        return step;
    }
    step.object = entry.at("object").get<std::uint64_t>();
    step.result = entry.value("result", std::uint64_t{0});
    if (entry.contains("names")) {
        step.kind = Step::Kind::Names;
        step.name = windows::Widen(entry.at("names").get<std::string>());
    } else if (entry.contains("query")) {
        step.kind = Step::Kind::Query;
        const std::wstring iid = windows::Widen(entry.at("query").get<std::string>());
        if (FAILED(IIDFromString(iid.c_str(), &step.iid))) throw std::runtime_error("bad IID");
    } else {
        step.kind = Step::Kind::Invoke;
        step.member = entry.at("invoke").get<DISPID>();
        step.flags = entry.at("flags").get<WORD>();
        for (const auto& argument : entry.at("arguments")) {
            step.arguments.push_back(ArgumentOf(argument));
        }
    }
    return step;
}

}  // namespace

std::vector<Step> ReadSteps(std::istream& record) {
    std::vector<Step> steps;
    std::string line;
    for (std::size_t number = 1; std::getline(record, line); ++number) {
        try {
            steps.push_back(StepOf(nlohmann::json::parse(line)));
        } catch (const std::exception& error) {
            throw std::runtime_error("line " + std::to_string(number) + ": " + error.what());
        }
    }
    return steps;
}

}  // namespace tolvane::floor
