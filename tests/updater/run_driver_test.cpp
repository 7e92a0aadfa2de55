// One run of the program in both editions: attaching, checking the active assembly, the
// walk, every notice the driver shows, and the release of its references.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "host/automation/failure_numbers.h"
#include "host/interface_ids.h"
#include "tests/fakes/harness.h"

namespace tolvane::unit {
namespace {

// The three descriptions differ so that a notice shows which failure it passes on.
const Failure kNoKind{static_cast<std::int32_t>(0x80040041), "The kind cannot be read."};
const Failure kNoDocument{static_cast<std::int32_t>(0x80040042), "No document is active."};
const Failure kMissingFile{static_cast<std::int32_t>(0x80040043), "The file cannot be found."};

Shown Complete(const EditionProfile& p) { return InfoNotice(p.AppTitle, p.CompleteText); }
// The driver's errors have a caption of their own, unlike the update's, which join the application
// title and a suffix.
Shown DriverError(const EditionProfile& p, const std::string& text) {
    return ErrorNotice(p.ErrorCaption, text);
}
// The notice of the update for one part of the test assembly: it holds user-defined
// properties.
Shown Updated(const EditionProfile& p, const std::string& document) {
    return InfoNotice(p.InfoCaption, p.UserDefinedNotice + document);
}

// The notices of a run that updates both parts of the test assembly.
ShownEvents BothUpdated(const EditionProfile& p) {
    // The order is that of the parts in the assembly, with the completion notice last.
    return {Updated(p, "P1.par"), Updated(p, "P2.par"), Complete(p)};
}

// A request of a kind, of an object, naming a member, interface or class by the host's name.
struct Counted {
    // The count is exact, so 0 states that the request must not be made at all, which is how a row
    // proves that the run stopped in time.
    RequestKind kind;
    const char* object;
    const char* name;
    int times;
};

struct RunCase {
    const char* name;
    HostChange change;
    std::function<ShownEvents(const EditionProfile&)> events;  // the notices
    // Requests and how often each must be made.
    std::vector<Counted> requests;
    // The default lets most rows leave it out. When set, the platform fails to show notices, yet
    // the same events are still expected.
    bool notices_fail = false;
};

HostChange NoHost() {
    return [](FakeHost& h) {
        // The failure to find the host carries only a number, and the driver turns it into its own
        // text about the missing host.
        h.Run("");
        h.FailFind({failure_numbers::kNotRunning, {}});
    };
}

const std::vector<RunCase>& RunCases() {
    // In a complete run the count of "top" is asked for twice, first to check that the assembly
    // has occurrences and then by the walk. A row expecting 1 therefore ends before the walk
    // begins.
    static const std::vector<RunCase> cases = {
        {"a complete run", [](FakeHost&) {}, BothUpdated, {{RequestKind::Call, "top", "Count", 2}}},
        {"no host running",
         NoHost(),
         [](const EditionProfile& p) {
             // Completion is announced even though nothing was done. The interface is not queried,
             // since there is no object to query.
             return ShownEvents{DriverError(p, p.HostMissingText), Complete(p)};
         },
         {{RequestKind::Find, "", "SolidEdge.Application", 1},
          {RequestKind::Query, "app", "Application", 0}}},
        {"the host refuses the application interface",
         [](FakeHost& h) {
             // The host was found here but does not offer the interface; the user gets the same
             // notice as when no host runs.
             h.Refuse("app", host::interface_ids::kApplication,
                      {failure_numbers::kNoInterface, {}});
         },
         [](const EditionProfile& p) {
             return ShownEvents{DriverError(p, p.HostMissingText), Complete(p)};
         },
         {{RequestKind::Call, "app", "ActiveDocumentType", 0}}},
        {"the active document is a part",
         [](FakeHost& h) { h.Answer("app", members::kActiveKind, Gives(std::int32_t{1})); },
         [](const EditionProfile& p) {
             // Kind 1 stops the run before the active document is requested. Kind 3 is the
             // assembly, and a fractional 3.4 is rounded to it; a kind that cannot be read or is
             // no number lets the run go on.
             return ShownEvents{DriverError(p, p.NotAssemblyText), Complete(p)};
         },
         {{RequestKind::Call, "app", "ActiveDocument", 0}}},
        {"a kind of 3.4 rounds to 3",
         [](FakeHost& h) { h.Answer("app", members::kActiveKind, Gives(3.4)); },
         BothUpdated,
         {}},
        {"the kind query fails on an assembly",
         [](FakeHost& h) { h.Fail("app", members::kActiveKind, kNoKind); },
         BothUpdated,
         {}},
        {"a kind that is no number counts as an assembly",
         [](FakeHost& h) { h.Answer("app", members::kActiveKind, Gives("assembly")); },
         BothUpdated,
         {}},
        {"an empty active document",
         [](FakeHost& h) { h.Answer("app", members::kActiveAssembly, GivesEmptyReference()); },
         [](const EditionProfile& p) {
             // An empty reference is no failure and brings no description, so the notice has an
             // empty text.
             return ShownEvents{DriverError(p, ""), Complete(p)};
         },
         {{RequestKind::Call, "asm", "Occurrences", 0}}},
        {"no active document",
         [](FakeHost& h) { h.Fail("app", members::kActiveAssembly, kNoDocument); },
         [](const EditionProfile& p) {
             return ShownEvents{DriverError(p, kNoDocument.description), Complete(p)};
         },
         {}},
        {"the host refuses the active document without a word",
         [](FakeHost& h) {
             // A failure reported by the host without a description is shown with an empty text
             // here, whereas a refused computation shows its number.
             h.Fail("app", members::kActiveAssembly,
                    {failure_numbers::kException, {}, /*reported_by_host=*/true});
         },
         [](const EditionProfile& p) {
             return ShownEvents{DriverError(p, ""), Complete(p)};
         },
         {}},
        {"the host has gone when the active document is asked for",
         [](FakeHost& h) {
             // This failure is not marked as reported by the host, so the edition's wording for an
             // unreachable server is used.
             h.Fail("app", members::kActiveAssembly, {failure_numbers::kServerUnavailable, {}});
         },
         [](const EditionProfile& p) {
             return ShownEvents{DriverError(p, p.AutomationWording.Unreachable), Complete(p)};
         },
         {}},
        {"the kind query fails and the document is empty",
         [](FakeHost& h) {
             // The failed kind query does not stop the run, but its description is kept. As the
             // empty document supplies no reason of its own, the earlier one appears in the
             // notice.
             h.Fail("app", members::kActiveKind, kNoKind);
             h.Answer("app", members::kActiveAssembly, GivesEmptyReference());
         },
         [](const EditionProfile& p) {
             return ShownEvents{DriverError(p, kNoKind.description), Complete(p)};
         },
         {}},
        {"the kind query fails and the document is no assembly",
         [](FakeHost& h) {
             // Here the document does bring a failure of its own, and that one takes the place of
             // the kind's.
             h.Fail("app", members::kActiveKind, kNoKind);
             h.Refuse("asm", host::interface_ids::kAssemblyDocument,
                      {failure_numbers::kNoInterface, {}});
         },
         [](const EditionProfile& p) {
             return ShownEvents{DriverError(p, p.AutomationWording.InterfaceRefused), Complete(p)};
         },
         {}},
        {"no occurrences",
         [](FakeHost& h) { h.Answer("top", members::kTopListCount, Gives(std::int32_t{0})); },
         [](const EditionProfile& p) {
             // Exactly zero ends the run. A count of -1 passes the check and the walk then visits
             // nothing, while a check that fails on its first call is ignored and the walk asks
             // again.
             return ShownEvents{DriverError(p, p.NoOccurrencesText), Complete(p)};
         },
         {{RequestKind::Call, "top", "Count", 1}}},
        {"a negative count starts the walk",
         [](FakeHost& h) { h.Answer("top", members::kTopListCount, Gives(std::int32_t{-1})); },
         [](const EditionProfile& p) { return ShownEvents{Complete(p)}; },
         {{RequestKind::Call, "top", "Count", 2}}},
        {"the count query fails",
         [](FakeHost& h) { h.Fail("top", members::kTopListCount, kNoKind, OnCall(1)); },
         BothUpdated,
         {}},
        {"the top list cannot be had for the check",
         [](FakeHost& h) { h.Fail("asm", members::kTopList, kNoKind, OnCall(1)); },
         BothUpdated,
         {}},
        {"the walk fails at the second part",
         [](FakeHost& h) { h.Fail("P2", members::kTopItemDocument, kMissingFile); },
         [](const EditionProfile& p) {
             // What was done before the fault stands: P1 has its notice, then the walk ends with
             // the host's reason, and completion follows as usual.
             return ShownEvents{Updated(p, "P1.par"),
                                DriverError(p, p.WalkFailedText + kMissingFile.description),
                                Complete(p)};
         },
         {}},
        {"the walk fails on a count too large",
         [](FakeHost& h) { h.Answer("top", members::kTopListCount, Gives(std::int32_t{40000})); },
         [](const EditionProfile& p) {
             // 40000 is beyond 32767, the largest signed 16-bit number. No part is updated first,
             // so the range is tested before the first item is visited.
             return ShownEvents{DriverError(p, p.WalkFailedText + p.AutomationWording.OutOfRange),
                                Complete(p)};
         },
         {}},
        {"no notice can be shown",
         NoHost(),
         [](const EditionProfile& p) {
             // The error notice fails to appear and the driver still goes on to the completion
             // notice, so a failing notice must not end the run.
             return ShownEvents{DriverError(p, p.HostMissingText), Complete(p)};
         },
         {},
         true},
        {"no notice of the walk can be shown", [](FakeHost&) {}, BothUpdated, {}, true},
    };
    return cases;
}

class RunTest : public EditionTest {};

TEST_P(RunTest, EveryRunEndsWithTheCompletionNotice) {
    ForEachCase(*GetParam(), RunCases(), [](const RunCase& c, Harness& harness) {
        // Both parts hold user-defined properties unless told otherwise, so an undisturbed run
        // shows two notices and never prompts.
        harness.assembly.Build({Part("P1"), Part("P2")});
        c.change(harness.host);
        harness.platform.notices_fail = c.notices_fail;
        harness.module.Main();
        // Checked after the run has ended. Rows without requests pass through here without a
        // check.
        for (const Counted& request : c.requests) {
            EXPECT_EQ(harness.host.Count(request.kind, request.object, request.name), request.times)
                << request.object << " " << request.name;
        }
    });
}

TEST_P(RunTest, ReleasesTheAssemblyThenTheApplication) {
    for (const bool walk_fails : {false, true}) {
        SCOPED_TRACE(walk_fails ? "after a failed walk" : "after a complete walk");
        Harness harness(*GetParam());
        harness.assembly.Build({Part("P1")});
        // The fault strikes in the middle of the walk, when references to the assembly and its
        // parts are still held.
        if (walk_fails) harness.host.Fail("P1", members::kTopItemHasChildren, kMissingFile);
        harness.module.Main();
        const Names& releases = harness.host.Releases();
        // Must stop the test when it fails, as the next line steps back two entries from the end.
        ASSERT_GE(releases.size(), 2u);
        // The reverse of the order in which they were obtained, with the application last.
        // Whatever the walk releases has to come before both.
        EXPECT_THAT(Names(releases.end() - 2, releases.end()), ElementsAre("asm", "app"));
    }
}

// Far longer than anything typed, and still read in one pass: a huge number and one that is no
// number, each a million characters long.
TEST_P(RunTest, AnEntryOfAMillionCharactersEndsInTheInvalidDensityNotice) {
    const EditionProfile& profile = *GetParam();
    // A million nines is far above the largest double, about 1.8e308, and so overflows. The second
    // entry turns invalid only at its last character, so the reader has to go through all of it
    // before refusing.
    for (const std::string& entry : {std::string(1000000, '9'), std::string(999999, '1') + "x"}) {
        Harness harness(profile);
        harness.assembly.Build({Part("P1")});
        // The part would otherwise get the notice for user-defined properties and the prompt would
        // never appear.
        harness.assembly.Document("P1.par").user_defined = false;
        harness.platform.answers = {entry};
        harness.module.Main();
        // The refused entry concerns one document only: the run goes on and ends with the
        // completion notice.
        EXPECT_THAT(harness.platform.Events(),
                    ElementsAre(Prompt(profile.DensityCaption, profile.DensityPrompt + "P1.par"),
                                ErrorNotice(profile.AppTitle + profile.FailureCaptionSuffix,
                                            profile.BadDensityText),
                                Complete(profile)));
        EXPECT_TRUE(harness.assembly.Computed().empty());
    }
}

// Supplies the editions as parameters, so every row of the table runs against both sets of texts.
INSTANTIATE_TEST_SUITE_P(Editions, RunTest, EveryEdition(), EditionName());

}  // namespace
}  // namespace tolvane::unit
