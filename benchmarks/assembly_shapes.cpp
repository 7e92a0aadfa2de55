#include "benchmarks/assembly_shapes.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <utility>

namespace tolvane::bench {

namespace {

using nlohmann::json;

constexpr int kPartKind = 1;
constexpr int kAssemblyKind = 3;
constexpr double kSteelDensity = 7850;

// A document key: the prefix, a number, the extension. Appended piece by piece, which also keeps
// GCC 12's -Wrestrict from a false alarm on a literal added to a temporary string.
std::string KeyOf(std::string_view prefix, std::size_t number, std::string_view extension) {
    std::string key(prefix);
    key += std::to_string(number);
    key += extension;
    return key;
}

// Adds documents under fresh keys and counts the occurrences that refer to them.
class AssemblyBuilder {
public:
    std::string Part() {
        std::string key = KeyOf("P", documents_.size(), ".par");
        documents_[key] = {{"kind", kPartKind}, {"density", kSteelDensity}};
        return key;
    }

    std::string SubAssembly(const std::vector<std::string>& children) {
        json occurrences = json::array();
        for (const std::string& child : children) occurrences.push_back({{"document", child}});
        occurrences_ += static_cast<long>(children.size());
        std::string key = KeyOf("A", documents_.size(), ".asm");
        documents_[key] = {{"kind", kAssemblyKind}, {"occurrences", std::move(occurrences)}};
        return key;
    }

    Assembly Finish(const std::string& active) && {
        return {{{"running", true}, {"active", active}, {"documents", std::move(documents_)}},
                occurrences_};
    }

private:
    json documents_ = json::object();
    long occurrences_ = 0;
};

// With fanout 2 and levels_below 1, two assemblies of two parts each sit under the top: 2 + 2 + 2
// = 6 occurrences.
std::string Subtree(AssemblyBuilder& builder, int fanout, int levels_below) {
    std::vector<std::string> children;
    children.reserve(fanout);
    for (int i = 0; i < fanout; ++i) {
        children.push_back(levels_below == 0 ? builder.Part()
                                             : Subtree(builder, fanout, levels_below - 1));
    }
    return builder.SubAssembly(children);
}

}  // namespace

Assembly FlatList(int parts) { return BalancedTree(parts, 1); }

// Depth must be at least 1, since levels_below has to count down to exactly 0.
Assembly BalancedTree(int fanout, int depth) {
    AssemblyBuilder builder;
    const std::string top = Subtree(builder, fanout, depth - 1);
    return std::move(builder).Finish(top);
}

// Built from the deepest level up, so that no depth is limited by the thread's stack.
Assembly Chain(int depth) {
    AssemblyBuilder builder;
    std::string level = builder.SubAssembly({builder.Part()});
    // Each pass adds two occurrences: depth 3 gives 1 + 2 + 2 = 5.
    for (int above = 1; above < depth; ++above)
        level = builder.SubAssembly({builder.Part(), level});
    return std::move(builder).Finish(level);
}

}  // namespace tolvane::bench
