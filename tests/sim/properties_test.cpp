// Physical properties on the host: the stored density a reading reports, the computation that
// stores a new one, user-defined properties, first models; and the references and arrays a
// caller holds, counted until released, over single calls and over a whole run of the program.
#include <gtest/gtest.h>

#include <memory>
#include <optional>

#include "sim/simulated_array.h"
#include "tests/sim/expected_interfaces.h"
#include "tests/sim/sim_rig.h"
#include "tests/support/same_answer_platform.h"
#include "updater/module1.h"

namespace tolvane::sim::testing {
namespace {

using automation::Status;

// Path "1" below the active document is the given part in each scenario built here. The innermost
// braces make an array of one object; with one pair fewer, "occurrences" would become the object
// itself.
nlohmann::json HostWithPart(const nlohmann::json& part) {
    return {{"active", "Top.asm"},
            {"documents",
             {{"Top.asm", {{"kind", 3}, {"occurrences", {{{"document", "Bolt.par"}}}}}},
              {"Bolt.par", part}}}};
}

// Zero and a negative density are included to show that the host reports what is stored without
// judging it.
TEST(Properties, ReadingReportsTheStoredDensityAndFillsEveryOutput) {
    for (const double density : {7850.0, 0.0, -1.5}) {
        SCOPED_TRACE(density);
        SimRig rig(HostWithPart({{"kind", 1}, {"density", density}}));
        const ObjectRef model = rig.ModelAt("1");
        // The baseline is taken with the model already held, so the differences below count the
        // output arrays alone.
        const std::size_t held_before = rig.host.HeldReferences();
        {
            PropertyArguments stored;
            ASSERT_TRUE(rig.link.ReadStoredProperties(model, stored.Stored()));
            EXPECT_EQ(stored.doubles[0], density);
            EXPECT_NE(stored.integers[0], 0);
            // The remaining outputs are checked for being non-zero, since an output the host left
            // alone keeps its starting zero.
            for (int i = 1; i < 6; ++i) EXPECT_NE(stored.doubles[i], 0) << i;
            for (const auto& slot : stored.arrays) {
                ASSERT_TRUE(slot);
                EXPECT_GT(slot->size(), 0u);
            }
            // Each of the six arrays handed out counts as one held reference. They are given back
            // when the arguments go out of scope, which the check after the block relies on.
            EXPECT_EQ(rig.host.HeldReferences(), held_before + 6);
        }
        EXPECT_EQ(rig.host.HeldReferences(), held_before);
    }
}

TEST(Properties, ComputationStoresTheDensityWithTheDocumentOfThisHostOnly) {
    const auto host = HostWithPart({{"kind", 1}, {"name", "Bolt"}});
    SimRig rig(host);
    PropertyArguments computed;
    // The first double is an input here: it carries the density to store, and must still hold it
    // after the call.
    computed.doubles[0] = 27680;
    ASSERT_TRUE(rig.link.ComputeProperties(rig.ModelAt("1"), computed.Computed()));
    EXPECT_EQ(computed.doubles[0], 27680);
    EXPECT_NE(computed.integers[1], 0);
    for (const auto& slot : computed.arrays) EXPECT_TRUE(slot);
    // The event names the document by its key in the scenario, "Bolt.par", and not by the name
    // "Bolt" that it answers with.
    EXPECT_EQ(rig.transcript.Events(),
              R"([{"compute": {"document": "Bolt.par", "density": 27680}}])"_json);

    // The model is reached afresh, so the density must have been stored with the document and not
    // in the model object used for the computation.
    PropertyArguments stored;
    ASSERT_TRUE(rig.link.ReadStoredProperties(rig.ModelAt("1"), stored.Stored()));
    EXPECT_EQ(stored.doubles[0], 27680);

    // The second host is built from the same description while the first still lives. Reading 0
    // from it shows that the two share no stored density.
    SimRig other(host);
    PropertyArguments fresh;
    ASSERT_TRUE(other.link.ReadStoredProperties(other.ModelAt("1"), fresh.Stored()));
    EXPECT_EQ(fresh.doubles[0], 0);
}

TEST(Properties, UserDefinedPropertiesAreGivenOnlyWhenTheDocumentHoldsThem) {
    for (const bool user_defined : {true, false}) {
        SCOPED_TRACE(user_defined);
        SimRig rig(HostWithPart({{"kind", 1}, {"user_defined", user_defined}}));
        PropertyArguments user;
        const Status read = rig.link.GetUserPhysicalProperties(rig.DocumentAt("1"), user.User());
        if (user_defined) {
            ASSERT_TRUE(read);
            EXPECT_NE(user.doubles[0], 0);
            EXPECT_TRUE(user.arrays[5]);
        } else {
            ASSERT_FALSE(read);
            EXPECT_EQ(read.failure().description,
                      "The document has no user-defined physical properties.");
            // A refused read must leave the slots as they were, so that the caller has no array to
            // release.
            EXPECT_FALSE(user.arrays[0]);
        }
    }
}

TEST(Properties, FirstModelFollowsTheModelCountWhicheverTheModelsDeclaration) {
    struct Case {
        const char* part;
        bool has_model;
    };
    // Without "models", the numeric kinds 1 and 4 have a model, while 3 and the text "1" have
    // none. A written "models" overrides that in both directions: 2 gives the assembly kind a
    // model, 0 takes the part's away.
    const Case cases[] = {
        {R"({"kind": 1})", true},
        {R"({"kind": 4})", true},
        {R"({"kind": 3})", false},
        {R"({"kind": "1"})", false},
        {R"({"kind": 3, "models": 2})", true},
        {R"({"kind": 1, "models": 0})", false},
    };
    for (const Case& c : cases) {
        for (const char* models : {"indexed", "collection"}) {
            SCOPED_TRACE(std::string(c.part) + " " + models);
            auto host = HostWithPart(nlohmann::json::parse(c.part));
            host["declarations"] = {{"Models", models}};
            SimRig rig(host);
            const auto model = rig.link.FirstModel(rig.DocumentAt("1"));
            EXPECT_EQ(model.ok(), c.has_model);
            if (!model) {
                EXPECT_EQ(model.failure().description, "The document has no models.");
            }
        }
    }
}

TEST(Properties, FaultThatReturnsLeavesTheOutputsUnwritten) {
    auto host = HostWithPart({{"kind", 1}, {"density", 7850}});
    // A fault with "returns" answers in place of the operation: the call succeeds, but the stored
    // 7850 never reaches the output, which stays 0.
    host["faults"] = R"([{"operation": "ReadStoredProperties", "returns": 0}])"_json;
    SimRig rig(host);
    PropertyArguments stored;
    ASSERT_TRUE(rig.link.ReadStoredProperties(rig.ModelAt("1"), stored.Stored()));
    EXPECT_EQ(stored.doubles[0], 0);
    EXPECT_FALSE(stored.arrays[0]);
}

TEST(Properties, EveryReferenceCountsUntilReleasedEvenAfterTheHostIsGone) {
    // Declared before the host that is given it, so it is destroyed after the host and after the
    // references taken below.
    Transcript transcript;
    auto host = std::make_unique<SimulatedHost>(HostWithPart({{"kind", 1}, {"density", 1}}),
                                                "test.json", transcript);
    host::HostLink link(host->RunningObjects(), edition::EnglishProfile().AutomationWording);

    auto found = host->RunningObjects().Find("SolidEdge.Application");
    ASSERT_TRUE(found);
    EXPECT_EQ(host->HeldReferences(), 1u);
    ObjectRef application = Must(link.AttachHost());  // the lookup's own result is released
    // Two are held now, `found` and `application`. Letting `found` go leaves one; the assembly and
    // the second reference to it then make three.
    EXPECT_EQ(host->HeldReferences(), 2u);
    found.value().reset();
    ObjectRef assembly = Must(link.ActiveAssembly(application));
    ObjectRef again = Must(assembly->QueryInterface(expected::kAssemblyDocument));
    EXPECT_EQ(host->HeldReferences(), 3u);
    // The top list, its item and the item's document are temporaries released at the end of this
    // statement, so only the model adds to the count, making four. The six arrays of the reading
    // then make ten.
    ObjectRef model = Must(link.FirstModel(Must(
        link.ItemDocument(Must(link.ListItem(Must(link.TopList(assembly)), host::Level::Top, 1)),
                          host::Level::Top))));
    EXPECT_EQ(host->HeldReferences(), 4u);
    PropertyArguments stored;
    ASSERT_TRUE(link.ReadStoredProperties(model, stored.Stored()));
    EXPECT_EQ(host->HeldReferences(), 10u);

    host.reset();
    // What the caller still holds keeps the host's state alive: it still answers, and is
    // released safely.
    PropertyArguments after;
    ASSERT_TRUE(link.ReadStoredProperties(model, after.Stored()));
    EXPECT_EQ(after.doubles[0], 1.0) << "the stored density, read after the host has gone";
    // These are released by hand and in mixed order, while `assembly` and `again` go at the end of
    // the scope, so both ways of releasing run after the host has gone.
    application.reset();
    stored.arrays = {};
    after.arrays = {};
    model.reset();
}

class ProgramRunTest : public ::testing::TestWithParam<Declarations> {};

TEST_P(ProgramRunTest, BreaksNoContractAndLeavesNothingHeld) {
    SimRig rig(GetParam().On(R"({
      "active": "Top.asm",
      "documents": {
        "Top.asm": {"kind": 3, "occurrences": [
          {"document": "Bolt.par"}, {"document": "Sub.asm"}, {"document": "Held.par"}]},
        "Sub.asm": {"kind": 3, "occurrences": [{"document": "Plate.psm"}, {"document": "Deep.asm"}]},
        "Deep.asm": {"kind": 3, "occurrences": [{"document": "Bolt.par"}, {"document": "User.par"}]},
        "Bolt.par": {"kind": 1},
        "Plate.psm": {"kind": 4},
        "Held.par": {"kind": 1, "density": 7850},
        "User.par": {"kind": 1, "user_defined": true}
      }})"_json));
    // The platform gives "0.5" as its answer, from which the density expected below is worked out
    // with the same profile's scale.
    test_support::SameAnswerPlatform platform("0.5");
    updater::Module1(rig.link, platform, edition::EnglishProfile()).Main();

    EXPECT_TRUE(rig.host.CallViolations().empty()) << rig.host.CallViolations()[0];
    EXPECT_EQ(rig.host.HeldReferences(), 0u);
    const double density = edition::EnglishProfile().Scale->Apply(0.5);
    // Bolt.par occurs twice but is computed once: its second occurrence, inside Deep.asm, finds
    // the density the first one stored. Held.par starts with a density and User.par has
    // user-defined properties, so neither is computed.
    EXPECT_EQ(
        rig.transcript.Events(),
        nlohmann::json::array({{{"compute", {{"document", "Bolt.par"}, {"density", density}}}},
                               {{"compute", {{"document", "Plate.psm"}, {"density", density}}}}}));
    // The order shows the walk going depth first: the second Bolt.par and User.par, both inside
    // Deep.asm, are reported before Held.par, the last top occurrence.
    const std::vector<std::string> notices = {
        "Phsical Properties are already updated for file Bolt.par",
        "User Defined Phsical Properties are already updated for file User.par",
        "Phsical Properties are already updated for file Held.par",
        "Tolvane is complete.",
    };
    EXPECT_EQ(platform.notices, notices);
}

INSTANTIATE_TEST_SUITE_P(Declarations, ProgramRunTest, ::testing::ValuesIn(EveryDeclaration()),
                         DeclarationsName);

}  // namespace
}  // namespace tolvane::sim::testing
