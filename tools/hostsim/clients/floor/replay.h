// The replay of a record's steps: each call made as the program made it, each object it gave
// kept under its number, each object released where the host saw it go.
#pragma once

#include <windows.h>
#include <wrl/client.h>

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "tools/hostsim/clients/floor/replay_steps.h"

namespace tolvane::floor {

class Replay {
public:
    // The application is object 1.
    explicit Replay(Microsoft::WRL::ComPtr<IDispatch> application);

    void Run(const std::vector<Step>& steps);
    // What is still held is released last, as the program does once its run has ended.
    void ReleaseAll() { objects_.clear(); }

    // Calls that failed, or that named an object the replay does not hold.
    unsigned Failures() const { return failures_; }

private:
    void Take(const Step& step);
    HRESULT Invoke(IDispatch& target, const Step& step);

    std::unordered_map<std::uint64_t, Microsoft::WRL::ComPtr<IDispatch>> objects_;
    unsigned failures_ = 0;
};

}  // namespace tolvane::floor
