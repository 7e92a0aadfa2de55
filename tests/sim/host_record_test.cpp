// The host's own account of a run: the calls that reached its members, with their targets and
// whether a fault took them, and each document's state when it computed properties for it.
#include <gtest/gtest.h>

#include <sstream>

#include "sim/host_record.h"
#include "tests/sim/sim_rig.h"

namespace tolvane::sim::testing {
namespace {

// Bolt.par stands at 1 and at 2/1, one document with one density, 5 at the start. The fault lets
// the first DocumentName on it pass and catches the second.
const nlohmann::json kHost = R"({
  "active": "Top.asm",
  "documents": {
    "Top.asm": {"kind": 3, "occurrences": [{"document": "Bolt.par"}, {"document": "Sub.asm"}]},
    "Sub.asm": {"kind": 3, "occurrences": [{"document": "Bolt.par"}]},
    "Bolt.par": {"kind": 1, "density": 5, "user_defined": true}
  },
  "faults": [{"operation": "DocumentName", "target": "Bolt.par", "skip": 1, "times": 1,
              "error": {"number": 1}}]
})"_json;

// "Operation target[index] caught@events" per call, one a line.
std::string Shown(const std::vector<HostCall>& calls) {
    // An operation on the top list or the host itself has an empty target, so its line shows a
    // bare space before the index or the @.
    std::ostringstream text;
    for (const HostCall& call : calls) {
        text << OperationName(call.operation) << ' ' << call.target;
        if (call.index) text << '[' << *call.index << ']';
        text << (call.caught ? " caught" : "") << '@' << call.events_before << '\n';
    }
    return text.str();
}

TEST(HostRecord, EntersEveryCallOnlyOnceAskedTo) {
    SimRig rig(kHost);
    // This walk reaches the host before recording is on, so it must leave no trace in the list
    // compared below. It asks for no name and so leaves the fault's skip unspent.
    const ObjectRef unrecorded = rig.DocumentAt("1");
    EXPECT_TRUE(rig.host.Calls().empty());

    rig.host.RecordCalls();
    const ObjectRef document = rig.DocumentAt("2/1");
    EXPECT_TRUE(rig.link.DocumentName(document));
    // The notice adds one event to the transcript between two equal calls, which is why the first
    // shows @0 and the second @1.
    rig.transcript.Notice("information", "Tolvane", "between");
    EXPECT_FALSE(rig.link.DocumentName(document));
    // The first seven lines are the walk to 2/1. The caught call is entered as well, though the
    // program got a failure from it.
    EXPECT_EQ(Shown(rig.host.Calls()),
              "AttachHost @0\n"
              "ActiveAssembly @0\n"
              "TopList Top.asm@0\n"
              "ListItem [2]@0\n"
              "NestedList 2@0\n"
              "ListItem 2[1]@0\n"
              "ItemDocument 2/1@0\n"
              "DocumentName Bolt.par@0\n"
              "DocumentName Bolt.par caught@1\n");
}

// Each computation stores the density it receives: the first finds 5 and leaves 7, the second
// finds 7 and receives 9. Had the record been taken after the change, stored and received would be
// equal.
TEST(HostRecord, ComputationsKeepTheDocumentAsItStoodBefore) {
    SimRig rig(kHost);
    for (const double density : {7.0, 9.0}) {
        PropertyArguments computed;
        computed.doubles[0] = density;
        ASSERT_TRUE(rig.link.ComputeProperties(rig.ModelAt("1"), computed.Computed()));
    }
    const auto& computations = rig.host.Computations();
    // The loop below indexes two arrays of two elements, so any other count must stop the test
    // here.
    ASSERT_EQ(computations.size(), 2u);
    const double stored[] = {5, 7};
    const double received[] = {7, 9};
    for (std::size_t i = 0; i < computations.size(); ++i) {
        EXPECT_EQ(computations[i].document, "Bolt.par");
        EXPECT_TRUE(EqualsNumber(computations[i].kind, 1));
        EXPECT_EQ(computations[i].stored_density, stored[i]);
        EXPECT_TRUE(computations[i].user_defined);
        EXPECT_EQ(computations[i].density, received[i]);
    }
}

}  // namespace
}  // namespace tolvane::sim::testing
