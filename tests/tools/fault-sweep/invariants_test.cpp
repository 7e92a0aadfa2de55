// The sweep's promises against runs made up by hand: a good run breaks none, and each fault a
// program could have is named, unless a fault on the host explains it.
#include "tools/fault-sweep/invariants.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

namespace tolvane::sweep {
namespace {

using nlohmann::json;
using sim::Operation;

// Takes json, not a string, so that a case can pass nullptr; the broken promise then says null
// without quotes. The document is Bolt.par here and in the other helpers, so that prompts,
// computations and calls of a case belong together.
json Prompt(const json& answer) {
    return {{"prompt",
             {{"caption", "Physical Properties"},
              {"text", "Please enter a density value for Bolt.par"},
              {"answer", answer}}}};
}
// The density the event reports. A case gives the same number to Held, since the run carries its
// computations in a list separate from its events.
json Compute(double density) {
    return {{"compute", {{"document", "Bolt.par"}, {"density", density}}}};
}
json Notice(const char* kind, const char* caption, const std::string& text) {
    return {{"notice", {{"kind", kind}, {"caption", caption}, {"text", text}}}};
}
// The default caption is the one the English cases need; the German cases pass "Tolvane_ohne".
json Completion(const char* caption = "Tolvane") {
    return Notice("information", caption, "Tolvane is complete.");
}

// `stored` is the density the document already had: 0 stands for no computed properties, while
// 7850 makes a computation for it a broken promise. Kinds 1 and 4 may be computed.
sim::Computation Held(sim::HostValue kind, double stored, bool user_defined, double density) {
    return {"Bolt.par", std::move(kind), stored, user_defined, density};
}
// `events_before` places the call among the run's events: 1 means that one event, such as the
// prompt, had already come. `caught` tells whether a fault took the call, which is what can excuse
// a broken promise.
sim::HostCall Call(Operation operation, std::size_t events_before, bool caught) {
    return {operation, "Bolt.par", std::nullopt, caught, events_before};
}
sim::HostCall Caught(Operation operation, std::size_t events_before) {
    return Call(operation, events_before, true);
}

// 7.85 lb/in³ as the English edition sends it: times 27.68, then times 1000.
constexpr double kSent = 217287.99999999997;

// One made-up run and what it breaks. `computations` holds the state of each computed document,
// which the events do not show, and an empty `broken` means that the run must pass.
struct Case {
    const char* what;
    SweepEdition edition;
    std::vector<json> events;
    std::vector<sim::Computation> computations;
    std::vector<sim::HostCall> calls;
    std::vector<std::string> broken;  // each must start one promise broken, in order
};

// Several cases come in groups that differ in one thing, to show how far a fault excuses the
// program. A caught reading of the user-defined properties excuses computing such a document, but
// not once a later reading was answered. A caught FirstModel excuses computing over stored
// properties, yet not a wrong kind. A caught ComputeProperties after the prompt stands in for the
// missing compute event.
TEST(BrokenPromises, NameWhatARunDidWrong) {
    // Densities are compared exactly: 7.85 times 27680 in one step gives 217288, which is refused
    // against kSent. The entry 1e306 becomes 2.768e307 after the first factor and overflows to
    // infinity at the second, so it should have ended in the invalid-density notice. The German
    // entry "2,7" is expected as 2.7, with no factor applied.
    const Case cases[] = {
        {"a good run",
         SweepEdition::English,
         {Prompt("7.85"), Compute(kSent), Completion()},
         {Held(1, 0, false, kSent)},
         {},
         {}},
        {"the factors multiplied first",
         SweepEdition::English,
         {Prompt("7.85"), Compute(217288), Completion()},
         {Held(1, 0, false, 217288)},
         {},
         {"the computation for \"Bolt.par\" received 217288 for the entry \"7.85\", not "
          "217287.99999999997"}},
        {"an infinite density",
         SweepEdition::English,
         {Prompt("1e306"), Compute(std::numeric_limits<double>::infinity()), Completion()},
         {Held(4, 0, false, std::numeric_limits<double>::infinity())},
         {},
         {"the prompt answered \"1e306\" does not end in the invalid-density notice",
          "the computation for \"Bolt.par\" received inf, not a finite positive density"}},
        {"no completion notice",
         SweepEdition::English,
         {Prompt(nullptr)},
         {},
         {},
         {"the completion notice came 0 times", "the last event is not the completion notice",
          "the prompt answered null does not end in the invalid-density notice"}},
        {"the completion notice twice, and not last",
         SweepEdition::German,
         {Completion("Tolvane_ohne"), Completion("Tolvane_ohne"),
          Notice("error", "Tolvane_ohne Error", "Please enter a positive numeric Density value.")},
         {},
         {},
         {"the completion notice came 2 times", "the last event is not the completion notice"}},
        {"a document with user-defined properties computed",
         SweepEdition::English,
         {Prompt("7.85"), Compute(kSent), Completion()},
         {Held(1, 0, true, kSent)},
         {},
         {"the computation for \"Bolt.par\" is for a document with user-defined properties"}},
        {"the same, its reading taken by a fault",
         SweepEdition::English,
         {Prompt("7.85"), Compute(kSent), Completion()},
         {Held(1, 0, true, kSent)},
         {Caught(Operation::GetUserPhysicalProperties, 0)},
         {}},
        {"the same, the reading answered after a fault took an earlier one",
         SweepEdition::English,
         {Prompt("7.85"), Compute(kSent), Completion()},
         {Held(1, 0, true, kSent)},
         {Caught(Operation::GetUserPhysicalProperties, 0),
          Call(Operation::GetUserPhysicalProperties, 0, false)},
         {"the computation for \"Bolt.par\" is for a document with user-defined properties"}},
        {"a document with computed properties whose model a fault kept back",
         SweepEdition::English,
         {Prompt("7.85"), Compute(kSent), Completion()},
         {Held(1, 7850, false, kSent)},
         {Call(Operation::ReadStoredProperties, 0, false), Caught(Operation::FirstModel, 0)},
         {}},
        {"a model a fault kept back says nothing of the kind",
         SweepEdition::English,
         {Prompt("7.85"), Compute(kSent), Completion()},
         {Held(5, 0, false, kSent)},
         {Caught(Operation::FirstModel, 0)},
         {"the computation for \"Bolt.par\" is for a document of kind 5, not 1 or 4"}},
        {"a document with computed properties and of kind 5 computed",
         SweepEdition::German,
         {Prompt("2,7"), Compute(2.7), Completion("Tolvane_ohne")},
         {Held(5, 7850, false, 2.7)},
         {},
         {"the computation for \"Bolt.par\" is for a document of kind 5, not 1 or 4",
          "the computation for \"Bolt.par\" is for a document with computed properties"}},
        {"a computation a fault answered with a value",
         SweepEdition::English,
         {Prompt("7.85"), Completion()},
         {},
         {Caught(Operation::ComputeProperties, 1)},
         {}},
        {"a computation that never came",
         SweepEdition::English,
         {Prompt("7.85"), Completion()},
         {},
         {},
         {"the prompt answered \"7.85\" ends neither in a computation nor in its failure"}},
        {"a computed-properties notice in German",
         SweepEdition::German,
         {Notice("information", "Information",
                 "Phsical Properties are already updated for file Bolt.par"),
          Completion("Tolvane_ohne")},
         {},
         {},
         {"the German edition showed a computed-properties notice"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new result for each case, so that fields the table does not set, such as the held
        // references, keep their defaults and nothing carries over.
        tools::RunResult run;
        run.events = c.events;
        run.computations = c.computations;
        run.host_calls = c.calls;
        // The locale comes from the edition's texts, so an entry is judged by the number format of
        // its own edition: "2,7" in a German case, "7.85" in an English one.
        const EditionTexts& texts = TextsOf(c.edition);
        const auto broken = BrokenPromises(run, texts, EntriesOf(texts.locale));
        // Must stop the test on a mismatch: the loop below indexes both lists by the same position
        // and would read past the end of the shorter one.
        ASSERT_EQ(broken.size(), c.broken.size()) << ::testing::PrintToString(broken);
        for (std::size_t i = 0; i < broken.size(); ++i) {
            // rfind from position 0 finds a match at the very start or none, so this tests for a
            // prefix. The table may leave out how a message goes on, but not its order.
            EXPECT_EQ(broken[i].rfind(c.broken[i], 0), 0u) << broken[i];
        }
    }
}

// These two promises concern the run's totals and not its events, so they need no document or
// prompt. Here the messages are compared whole, including the count of 2 and the prefix put before
// the violation's own text.
TEST(BrokenPromises, NameReferencesLeftHeldAndCallsOutsideAContract) {
    tools::RunResult run;
    // The completion notice is needed: without it the run would also break the promises that it
    // comes once and last, and the list would hold more than the two messages.
    run.events = json::array({Completion()});
    run.held_references = 2;
    run.call_violations = {"the application: No member 99."};
    EXPECT_EQ(BrokenPromises(run, TextsOf(SweepEdition::English), EntriesOf("en-US")),
              (std::vector<std::string>{"2 host reference(s) or array(s) left held",
                                        "call violation: the application: No member 99."}));
}

}  // namespace
}  // namespace tolvane::sweep
