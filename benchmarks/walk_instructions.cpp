// One run of the German edition over a generated assembly, every document computed, for
// callgrind to count the program's own instructions: collection toggled on by RunDriver::Main and
// off inside the crossings into the host (scripts/bench gives the options). Prints the
// occurrences walked and the host's round trips, to divide by, as a JSON object.
//
//     walk_instructions flat PARTS | tree FANOUT DEPTH | chain DEPTH
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>

#include "benchmarks/assembly_shapes.h"
#include "benchmarks/metered_walk.h"

namespace {

using tolvane::bench::Assembly;

std::optional<Assembly> AssemblyNamed(int argc, char** argv) {
    const std::string shape = argc > 1 ? argv[1] : "";
    const auto number = [&](int position) { return std::atoi(argv[position]); };
    if (shape == "flat" && argc == 3) return tolvane::bench::FlatList(number(2));
    if (shape == "tree" && argc == 4) return tolvane::bench::BalancedTree(number(2), number(3));
    if (shape == "chain" && argc == 3) return tolvane::bench::Chain(number(2));
    return std::nullopt;
}

}  // namespace

int main(int argc, char** argv) {
    const auto assembly = AssemblyNamed(argc, argv);
    if (!assembly) {
        std::fprintf(stderr,
                     "usage: walk_instructions flat PARTS | tree FANOUT DEPTH | chain DEPTH\n");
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
