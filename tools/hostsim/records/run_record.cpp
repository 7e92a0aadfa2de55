// Each of the record's steps under its lock.
#include "tools/hostsim/records/run_record.h"

#include <algorithm>
#include <iterator>
#include <utility>

namespace tolvane::hostsim {

void RunRecord::Notice(const std::string& kind, const std::string& caption,
                       const std::string& text) {
    const auto guard = windows::LockExclusive(lock_);
    transcript_.Notice(kind, caption, text);
}

void RunRecord::Prompt(const std::string& caption, const std::string& text,
                       const std::optional<std::string>& answer) {
    const auto guard = windows::LockExclusive(lock_);
    transcript_.Prompt(caption, text, answer);
}

void RunRecord::Compute(const std::string& document, double density) {
    const auto guard = windows::LockExclusive(lock_);
    transcript_.Compute(document, density);
}

nlohmann::json RunRecord::Events(std::size_t first) {
    const auto guard = windows::LockExclusive(lock_);
    const nlohmann::json& events = transcript_.Events();
    nlohmann::json later = nlohmann::json::array();
    for (std::size_t index = first; index < events.size(); ++index) later.push_back(events[index]);
    return later;
}

void RunRecord::AddViolation(std::string violation) {
    const auto guard = windows::LockExclusive(lock_);
    violations_.push_back(std::move(violation));
}

std::vector<std::string> RunRecord::ViolationsAfter(std::vector<std::string> hosts) {
    const auto guard = windows::LockExclusive(lock_);
    hosts.insert(hosts.end(), violations_.begin(), violations_.end());
    return hosts;
}

void RunRecord::ArrayHanded(ArrayPrint print) {
    const auto guard = windows::LockExclusive(lock_);
    arrays_held_.push_back(std::move(print));
}

void RunRecord::ArrayDestroyed(const ArrayPrint& print) {
    const auto guard = windows::LockExclusive(lock_);
    const auto held = std::find(arrays_held_.begin(), arrays_held_.end(), print);
    if (held != arrays_held_.end()) arrays_held_.erase(held);
}

std::size_t RunRecord::ArraysHeld() {
    const auto guard = windows::LockExclusive(lock_);
    return arrays_held_.size();
}

std::vector<ArrayPrint> RunRecord::HeldArraysFrom(std::size_t first) {
    const auto guard = windows::LockExclusive(lock_);
    if (first >= arrays_held_.size()) return {};
    return {std::next(arrays_held_.begin(), static_cast<std::ptrdiff_t>(first)),
            arrays_held_.end()};
}

}  // namespace tolvane::hostsim
