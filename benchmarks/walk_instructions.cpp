// One run of the German edition over a generated assembly, every document computed, for
// callgrind to count the program's own instructions: collection toggled on by RunDriver::Main and
// off inside the crossings into the host (scripts/bench gives the options). Prints the
// occurrences walked and the host's round trips, to divide by, as a JSON object.
//
//     walk_instructions flat PARTS | tree FANOUT DEPTH | chain DEPTH
#include <cstdint>
#include <cstdio>
#include <optional>
#include <string>

#include "benchmarks/assembly_shapes.h"
#include "benchmarks/metered_walk.h"
#include "runner/runner_options.h"
#include "runner/whole_number.h"

namespace {

using tolvane::bench::Assembly;

constexpr char kUsage[] = "usage: walk_instructions flat PARTS | tree FANOUT DEPTH | chain DEPTH\n";

// A list counts at most 32,767 items; a chain of a million levels is ten times the deepest the
// benchmarks walk.
constexpr std::uint64_t kMostItems = 32767;
constexpr std::uint64_t kMostLevels = 1000000;

// Throws UsageError for a count that is no whole number within its bounds.
std::optional<Assembly> AssemblyNamed(int argc, char** argv) {
    const std::string shape = argc > 1 ? argv[1] : "";
    const auto number = [&](int position, const char* name, std::uint64_t most) {
        return static_cast<int>(tolvane::runner::WholeNumber(name, argv[position], 1, most));
    };
    if (shape == "flat" && argc == 3) {
        return tolvane::bench::FlatList(number(2, "PARTS", kMostItems));
    }
    if (shape == "tree" && argc == 4) {
        return tolvane::bench::BalancedTree(number(2, "FANOUT", kMostItems),
                                            number(3, "DEPTH", kMostLevels));
    }
    if (shape == "chain" && argc == 3) {
        return tolvane::bench::Chain(number(2, "DEPTH", kMostLevels));
    }
    return std::nullopt;
}

}  // namespace

int main(int argc, char** argv) {
    std::optional<Assembly> assembly;
    try {
        assembly = AssemblyNamed(argc, argv);
    } catch (const tolvane::runner::UsageError& error) {
        std::fprintf(stderr, "walk_instructions: %s\n%s", error.what(), kUsage);
        return 2;
    }
    if (!assembly) {
        std::fprintf(stderr, "%s", kUsage);
        return 2;
    }
    tolvane::bench::MeteredWalk walk(assembly->host);
    if (const auto problem = walk.Run()) {
        std::fprintf(stderr, "walk_instructions: %s\n", problem->c_str());
        return 1;
    }
    std::printf("{\"occurrences\": %ld, \"host_round_trips\": %ld}\n", assembly->occurrences,
                walk.Meter().RoundTrips());
}
