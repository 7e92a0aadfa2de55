// Plays a sweep's runs on several threads, a batch at a time, and hands them to the report in
// the order they were added, so that a sweep reads the same however many threads it had.
#pragma once

#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

#include "tools/fault-sweep/report.h"
#include "tools/fault-sweep/sweep_run.h"

namespace tolvane::sweep {

class Player {
public:
    Player(Report& report, unsigned threads) : report_(report), threads_(threads) {}
    ~Player() { Flush(); }
    Player(const Player&) = delete;
    Player& operator=(const Player&) = delete;

    void Add(SweepRun run, std::optional<std::uint64_t> seed = std::nullopt);
    // Plays and reports every run added so far.
    void Flush();

private:
    struct Queued {
        SweepRun run;
        std::optional<std::uint64_t> seed;
    };

    Report& report_;
    unsigned threads_;
    std::vector<Queued> batch_;
};

}  // namespace tolvane::sweep
