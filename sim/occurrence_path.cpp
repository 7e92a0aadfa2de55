#include "sim/occurrence_path.h"

#include <algorithm>
#include <vector>

namespace tolvane::sim {

OccurrencePath OccurrencePath::Child(std::int32_t index) const {
    OccurrencePath child;
    child.level_ = std::make_shared<Level>(level_, index);
    return child;
}

std::string OccurrencePath::Text() const {
    std::vector<std::int32_t> positions;
    for (const Level* level = level_.get(); level; level = level->above.get()) {
        positions.push_back(level->index);
    }
    std::reverse(positions.begin(), positions.end());
    std::string text;
    for (const std::int32_t position : positions) {
        if (!text.empty()) text += '/';
        text += std::to_string(position);
    }
    return text;
}

// The levels above that nothing else holds go one after the other here, rather than each
// from its successor's destructor, so that no depth can exhaust the stack.
OccurrencePath::Level::~Level() {
    std::shared_ptr<Level> next = std::move(above);
    while (next && next.use_count() == 1) next = std::move(next->above);
}

}  // namespace tolvane::sim
