// The assemblies the benchmarks walk, as a scenario's "host": parts that all have computed
// physical properties, and sub-assemblies. No document is used twice, so a walk meets every
// document once.
#pragma once

#include <nlohmann/json.hpp>

namespace tolvane::bench {

struct Assembly {
    nlohmann::json host;
    long occurrences = 0;  // at every depth
};

// One top list of parts; a list counts at most 32,767 items.
Assembly FlatList(int parts);
// Every assembly holds `fanout` occurrences: sub-assemblies above `depth`, parts at it.
Assembly BalancedTree(int fanout, int depth);
// Every level holds a part and the next level's sub-assembly; the deepest holds a part alone.
Assembly Chain(int depth);

}  // namespace tolvane::bench
