#include "tools/fault-sweep/player.h"

#include <algorithm>
#include <atomic>
#include <thread>

namespace tolvane::sweep {

namespace {

// Enough runs to keep every thread busy, few enough to hold their scenarios and transcripts.
constexpr std::size_t kBatch = 512;

}  // namespace

void Player::Add(SweepRun run, std::optional<std::uint64_t> seed) {
    batch_.push_back({std::move(run), seed});
    if (batch_.size() == kBatch) Flush();
}

// Every run has a host, a platform and a transcript of its own, so runs share nothing but the
// constant tables.
void Player::Flush() {
    std::vector<Played> played(batch_.size());
    std::atomic<std::size_t> next{0};
    const auto play = [&] {
        for (std::size_t i = next++; i < batch_.size(); i = next++) played[i] = Play(batch_[i].run);
    };
    std::vector<std::thread> threads;
    const unsigned count = std::max(1u, std::min<unsigned>(threads_, batch_.size()));
    for (unsigned t = 1; t < count; ++t) threads.emplace_back(play);
    play();
    for (std::thread& thread : threads) thread.join();
    for (std::size_t i = 0; i < batch_.size(); ++i) {
        report_.Judge(batch_[i].run, played[i], batch_[i].seed);
    }
    batch_.clear();
}

}  // namespace tolvane::sweep
