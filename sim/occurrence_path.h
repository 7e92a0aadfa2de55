// Where an occurrence stands: the positions, one per level, from the top list down to it. A
// path shares its levels with the path of the occurrence above it, so each reference the
// simulated host hands out costs the same at every depth, and the text is made only when a
// fault or a message needs it.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

namespace tolvane::sim {

class OccurrencePath {
public:
    OccurrencePath() = default;  // the owner of the top list: no position

    // The path of the occurrence at `index` in the list this path's occurrence owns.
    OccurrencePath Child(std::int32_t index) const;
    // "2/1/3": the positions from the top, counted from 1; "" for the top list's owner.
    std::string Text() const;

private:
    struct Level {
        Level(std::shared_ptr<Level> owner, std::int32_t position)
            : above(std::move(owner)), index(position) {}
        ~Level();
        std::shared_ptr<Level> above;
        std::int32_t index;
    };

    std::shared_ptr<Level> level_;
};

}  // namespace tolvane::sim
