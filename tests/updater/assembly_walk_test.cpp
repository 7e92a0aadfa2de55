// The walk over the assembly's occurrences: visiting order, the members used at each depth,
// how each walker fetches its items, and what each failure stops or leaves alone.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>

#include "host/interface_ids.h"
#include "tests/fakes/harness.h"

namespace tolvane::unit {
namespace {

// Drives Module1's walk over trees of occurrences that a fake host serves, and judges it by what
// it leaves behind: the notices shown, the host's call log, the returned status and the references
// still held. A case usually makes a fresh WalkScene, builds its tree, then overrides some of the
// host's answers, and only then starts the walk; the overrides must follow Build, whose answers
// they replace. The list of the assembly, of a top occurrence and of a nested occurrence are
// walked by three different walkers, so many cases are repeated per list. A failure in the first
// comes back as the status, while the two nested walkers carry on past theirs.
const Failure kBroken{static_cast<std::int32_t>(0x80040011), "The occurrence is broken."};

// One fake assembly wired to the procedures, with what the walk did.
class WalkScene {
public:
    // The harness keeps the profile by reference, so a profile passed in must outlive the scene.
    explicit WalkScene(const edition::EditionProfile& profile = edition::EnglishProfile())
        : harness(profile) {}

    // The reference to "asm" is a temporary that ends before this returns, so a count of held
    // references taken afterwards should be 0 and not 1.
    automation::Status WalkTop() { return harness.module.WalkAssembly(harness.host.Ref("asm")); }

    // The documents handed to the update, in order: each one here holds user-defined
    // properties, so each update shows one notice that names it.
    Names Updated() const {
        // The notice text is a fixed prefix followed by the document's name, so the prefix serves
        // both to recognise the notice and to cut it off: prefix + "T1.par" yields "T1.par".
        // Events of another kind or caption are passed over, and a document whose kind is not
        // updated leaves no entry.
        const std::string& notice = harness.profile.UserDefinedNotice;
        Names names;
        for (const Shown& shown : harness.platform.Events()) {
            if (shown.kind == Shown::Kind::InfoNotice &&
                shown.caption == harness.profile.InfoCaption && shown.text.starts_with(notice)) {
                names.push_back(shown.text.substr(notice.size()));
            }
        }
        return names;
    }

    // Answers a list with `count` items that are all the same leaf occurrence, of kind 2
    // and without children, at both levels.
    void FillWithLeaves(const std::string& list, DispId count_member, std::int32_t count) {
        // Call this after Build, since it replaces the list's own count and items. The Item answer
        // does not depend on the index, so one leaf stands for 32767 items without a tree of that
        // size.
        Host().Answer(list, count_member, Gives(count));
        Host().Answer(list, members::kListItem, Host().RefTo("leaf"));
        // The top walker and the nested ones read the document and the children flag through
        // different members. Answering both sets lets the same leaf sit in any of the lists.
        for (const DispId document : {members::kTopItemDocument, members::kNestedItemDocument}) {
            Host().Answer("leaf", document, Host().RefTo("leaf.dft"));
        }
        for (const DispId children :
             {members::kTopItemHasChildren, members::kNestedItemHasChildren}) {
            Host().Answer("leaf", children, Gives(false));
        }
        // Kind 2 is not one the walk updates, so a leaf shows no notice and its kind is read once
        // per visit, which makes the number of Type calls the number of visits.
        harness.assembly.AddDocument("leaf.dft", {2, 0, false});
    }

    FakeHost& Host() { return harness.host; }

    Harness harness;
};

class WalkInEveryEdition : public EditionTest {};

// The tree to build and the documents expected in the notices, in order. Sub-assemblies are walked
// through but not updated, so they do not appear in the expected names.
struct OrderCase {
    const char* name;
    std::vector<Occurrence> top;
    Names updated;
};

TEST_P(WalkInEveryEdition, VisitsDepthFirstEachDocumentBeforeItsChildren) {
    // In "sub-assemblies" the walk updates T1, enters T2 for N1, enters N2 for M1 and only then
    // reaches T3. The repeated Bolt.par is expected three times because updates go by occurrence,
    // not by document. In the last case T1 has kind 2: it gets no update, yet its child N1 is
    // still visited.
    const OrderCase cases[] = {
        {"parts only", {Part("T1"), Sheet("T2"), Part("T3")}, {"T1.par", "T2.psm", "T3.par"}},
        {"sub-assemblies",
         {Part("T1"), Sub("T2", {Part("N1"), Sub("N2", {Part("M1")})}), Sheet("T3")},
         {"T1.par", "N1.par", "M1.par", "T3.psm"}},
        {"a part with children",
         {Part("T1", {Part("N1", {Part("M1")})}), Part("T2")},
         {"T1.par", "N1.par", "M1.par", "T2.par"}},
        {"levels alternate to depth six",
         {Sub("T", {Sub("A", {Sub("B", {Sub("C", {Part("D", {Sheet("E")})})})})})},
         {"D.par", "E.psm"}},
        {"a document used three times",
         {{"B1", "Bolt.par", 1, {}},
          Sub("T2", {{"B2", "Bolt.par", 1, {}}, Sub("N2", {{"B3", "Bolt.par", 1, {}}})})},
         {"Bolt.par", "Bolt.par", "Bolt.par"}},
        {"another kind with children", {{"T1", "T1.dft", 2, {Part("N1")}}}, {"N1.par"}},
    };
    for (const OrderCase& c : cases) {
        SCOPED_TRACE(c.name);
        WalkScene fresh(*GetParam());
        fresh.harness.assembly.Build(c.top);
        EXPECT_TRUE(fresh.WalkTop().ok());
        EXPECT_THAT(fresh.Updated(), ElementsAreArray(c.updated));
        // Checked after the walk has returned, when a reference kept by some walker would still be
        // counted.
        ExpectNothingHeld(fresh.Host());
    }
}

TEST_P(WalkInEveryEdition, EachNestedWalkerRunsOncePerOccurrenceWithChildren) {
    WalkScene scene(*GetParam());
    scene.harness.assembly.Build(
        {Part("T1"), Sub("T2", {Part("N1"), Sub("N2", {Part("M1")})}), Sheet("T3")});
    ASSERT_TRUE(scene.WalkTop().ok());
    // A walker reads Count once when it starts, so the number of Count calls is the number of
    // times a list was walked. T2/list and N2/list belong to the two different nested walkers.
    EXPECT_EQ(scene.Host().Calls("T2/list", "Count"), 1);
    EXPECT_EQ(scene.Host().Calls("N2/list", "Count"), 1);
    // Occurrences without children must not even have their list asked for, so nothing at all may
    // be logged on these.
    EXPECT_THAT(scene.Host().LogOf({"T1/list", "N1/list", "M1/list", "T3/list"}), IsEmpty());
}

// EditionName supplies the suffix of each instance's test name; gtest wants those unique and made
// of letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Editions, WalkInEveryEdition, EveryEdition(), EditionName());

TEST(Walk, TheModelTestTakesKindsOneAndFourInAnyNumericForm) {
    struct KindCase {
        const char* name;
        Reply kind;
        bool updated;
    };
    // The comparison is by number, not by stored type, so Int16 4 and double 1.0 match. Boolean
    // true counts as -1 in Automation and an empty value as 0, so neither is 1 or 4; both still
    // compare without an error and the walk succeeds.
    const KindCase cases[] = {
        {"int32 1", Gives(std::int32_t{1}), true},  {"int32 4", Gives(std::int32_t{4}), true},
        {"int16 4", Gives(std::int16_t{4}), true},  {"double 1", Gives(1.0), true},
        {"int32 3", Gives(std::int32_t{3}), false}, {"boolean true", Gives(true), false},
        {"empty", GivesNothing(), false},
    };
    for (const KindCase& c : cases) {
        SCOPED_TRACE(c.name);
        WalkScene fresh;
        fresh.harness.assembly.Build({Part("T1")});
        // Replaces the kind that Part gave the document, so the reply under test alone decides
        // whether T1.par is updated.
        fresh.Host().Answer("T1.par", members::kDocumentKind, c.kind);
        EXPECT_TRUE(fresh.WalkTop().ok());
        EXPECT_EQ(fresh.Updated().size(), c.updated ? 1u : 0u);
    }
}

// A kind in text is read in the user's number format; one that is no number there cannot be
// compared, which stops the walk at the top level.
TEST(Walk, AKindInTextIsReadInTheUsersNumberFormat) {
    // The decimal separator comes first, then the grouping one. With a decimal comma "1,0" reads
    // as 1, the kind of a part, and T1.par is updated.
    const automation::NumberFormat germany{",", "."};
    const automation::NumberFormat united_states{".", ","};
    const struct {
        automation::NumberFormat format;
        const char* kind;
        bool updated;
    } cases[] = {
        {germany, "1,0", true},
        {united_states, "1,0", false},
        {united_states, "4.0", true},
        {germany, "4.0", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind);
        WalkScene fresh;
        fresh.harness.platform.number_format = c.format;
        fresh.harness.assembly.Build({Part("T1")});
        fresh.Host().Answer("T1.par", members::kDocumentKind, Gives(std::string(c.kind)));
        EXPECT_EQ(fresh.WalkTop().ok(), c.updated);
        EXPECT_EQ(fresh.Updated().size(), c.updated ? 1u : 0u);
    }
}

// One fault, the notices already shown when it strikes, and the text of the failure that
// WalkAssembly must return.
struct StopCase {
    const char* name;
    HostChange fault;
    Names updated;
    std::string description;
};

TEST(Walk, WalkAssemblyStopsAtItsFirstFailureAndHandsItBack) {
    const std::string& mismatch = edition::EnglishProfile().AutomationWording.TypeMismatch;
    // Call numbers pick the step that fails. The top list is fetched once for the count and once
    // per item, so its third fetch is the one for item 2. T2's document is fetched first for its
    // kind and again for its update. A fault up to the update leaves only N1.par; one in the
    // children test comes after the update, so T2.par is there too. N2 and T3 are not reached in
    // any case.
    const StopCase cases[] = {
        {"top list fetched for item 2",
         [](FakeHost& h) { h.Fail("asm", members::kTopList, kBroken, OnCall(3)); },
         {"N1.par"},
         kBroken.description},
        {"item 2",
         [](FakeHost& h) { h.Fail("top", members::kListItem, kBroken, AtIndex(2)); },
         {"N1.par"},
         kBroken.description},
        {"item 2 refuses its interface",
         [](FakeHost& h) { h.Refuse("T2", host::interface_ids::kOccurrence, kBroken); },
         {"N1.par"},
         kBroken.description},
        {"document of item 2",
         [](FakeHost& h) { h.Fail("T2", members::kTopItemDocument, kBroken, OnCall(1)); },
         {"N1.par"},
         kBroken.description},
        {"item 2 has an empty document",
         [](FakeHost& h) { h.Answer("T2", members::kTopItemDocument, GivesEmptyReference()); },
         {"N1.par"},
         edition::EnglishProfile().AutomationWording.EmptyReference},
        {"kind of item 2",
         [](FakeHost& h) { h.Fail("T2.par", members::kDocumentKind, kBroken); },
         {"N1.par"},
         kBroken.description},
        {"kind of item 2 is no number",
         [](FakeHost& h) { h.Answer("T2.par", members::kDocumentKind, Gives("part")); },
         {"N1.par"},
         mismatch},
        {"document of item 2 for its update",
         [](FakeHost& h) { h.Fail("T2", members::kTopItemDocument, kBroken, OnCall(2)); },
         {"N1.par"},
         kBroken.description},
        {"children of item 2",
         [](FakeHost& h) { h.Fail("T2", members::kTopItemHasChildren, kBroken); },
         {"N1.par", "T2.par"},
         kBroken.description},
        {"children of item 2 is no boolean",
         [](FakeHost& h) { h.Answer("T2", members::kTopItemHasChildren, Gives("perhaps")); },
         {"N1.par", "T2.par"},
         mismatch},
    };
    for (const StopCase& c : cases) {
        SCOPED_TRACE(c.name);
        WalkScene fresh;
        fresh.harness.assembly.Build(
            {Sub("T1", {Part("N1")}), Part("T2", {Part("N2")}), Part("T3")});
        c.fault(fresh.Host());
        const automation::Status walked = fresh.WalkTop();
        // Has to be an ASSERT: the next line reads the failure, which exists only when the walk
        // did fail.
        ASSERT_FALSE(walked.ok());
        EXPECT_EQ(walked.failure().description, c.description);
        EXPECT_THAT(fresh.Updated(), ElementsAreArray(c.updated));
        // Leaving the loop early must still release the list, item and document in hand.
        EXPECT_EQ(fresh.Host().HeldReferences(), 0);
    }
}

// Where a list stands in the test tree, and what the walk visits when none of it is walked.
struct ListCase {
    // The owner and its member are what hands out the list, so a test can make the fetch itself
    // fail and not just the count. The flag walk_fails tells whether a failure in this list
    // reaches WalkAssembly's caller, which is so for the top list only.
    const char* name;
    std::string list;
    DispId count_member;
    std::string owner;
    DispId owner_member;
    Names updated_without_it;
    bool walk_fails;
};

// The expected names follow from ListTree, whose full walk gives M1.par, N2.par, T2.par. Without
// T1/list everything under T1 is lost and T2.par remains; without N1/list only M1.par is lost.
const ListCase kLists[] = {
    {"top list", "top", members::kTopListCount, "asm", members::kTopList, {}, true},
    {"list of a top occurrence",
     "T1/list",
     members::kNestedListCount,
     "T1",
     members::kTopOccurrenceNestedList,
     {"T2.par"},
     false},
    {"list of a nested occurrence",
     "N1/list",
     members::kNestedListCount,
     "N1",
     members::kNestedOccurrenceNestedList,
     {"N2.par", "T2.par"},
     false},
};

std::vector<Occurrence> ListTree() {
    return {Sub("T1", {Sub("N1", {Part("M1")}), Part("N2")}), Part("T2")};
}

TEST(Walk, ALoopThatCannotStartVisitsNoneOfItsList) {
    struct StartCase {
        const char* name;
        // A std::function and not a plain pointer, because the faults made by count_is carry the
        // count they captured.
        std::function<void(FakeHost&, const ListCase&)> fault;
        bool is_failure;
    };
    // The list's count answered with the given value.
    const auto count_is = [](auto count) {
        return [count](FakeHost& h, const ListCase& l) {
            h.Answer(l.list, l.count_member, Gives(count));
        };
    };
    // The index is a 16-bit integer, so 32768 is the first count that cannot be a loop limit and
    // is a failure. Counts of 0 and -3 are valid limits below the first index 1: the loop body is
    // skipped and nothing has failed.
    const StartCase starts[] = {
        {"count 32768", count_is(std::int32_t{32768}), true},
        {"count 40000", count_is(std::int32_t{40000}), true},
        {"count is no number", count_is("many"), true},
        {"count fails",
         [](FakeHost& h, const ListCase& l) { h.Fail(l.list, l.count_member, kBroken); }, true},
        {"list fails",
         [](FakeHost& h, const ListCase& l) { h.Fail(l.owner, l.owner_member, kBroken); }, true},
        {"count 0", count_is(std::int32_t{0}), false},
        {"count -3", count_is(std::int32_t{-3}), false},
    };
    for (const ListCase& list : kLists) {
        for (const StartCase& start : starts) {
            SCOPED_TRACE(std::string(list.name) + ", " + start.name);
            WalkScene fresh;
            fresh.harness.assembly.Build(ListTree());
            start.fault(fresh.Host(), list);
            // The walk fails only when both hold: count 32768 on the top list stops it, the same
            // count on T1/list is passed over, and count 0 on the top list is a normal end.
            EXPECT_EQ(fresh.WalkTop().ok(), !(list.walk_fails && start.is_failure));
            EXPECT_THAT(fresh.Updated(), ElementsAreArray(list.updated_without_it));
            // Without any Item call, the loop was not entered at all, rather than entered and
            // broken off at its first item.
            EXPECT_EQ(fresh.Host().Calls(list.list, "Item"), 0);
            EXPECT_EQ(fresh.Host().HeldReferences(), 0);
        }
    }
}

// The largest count the 16-bit index can hold: stepping past the last item must end the loop and
// not raise an overflow.
TEST(Walk, AListOfExactly32767ItemsIsWalkedToItsEnd) {
    for (const ListCase& list : kLists) {
        SCOPED_TRACE(list.name);
        WalkScene fresh;
        fresh.harness.assembly.Build(ListTree());
        fresh.FillWithLeaves(list.list, list.count_member, 32767);
        EXPECT_TRUE(fresh.WalkTop().ok());
        EXPECT_EQ(fresh.Host().Calls("leaf.dft", "Type"), 32767);
        // Here walk_fails just marks the top list. Nothing follows that list, so the last call is
        // the leaf's children test; after a nested list the walk still has to come to T2, whose
        // children test is then last.
        EXPECT_EQ(fresh.Host().Log().back(),
                  list.walk_fails ? "leaf call Subassembly" : "T2 call Subassembly")
            << "the walk goes on after the list";
    }
}

// One occurrence that is its own only child, down to a given depth: every level of the chain
// reads its count once, so the count answers 1 until the deepest level, which has none.
TEST(Walk, AChainOfAHundredThousandLevelsIsWalkedToItsEnd) {
    // At this depth a walk that spent a stack frame on each level would risk running out of stack.
    constexpr int kLevels = 100000;
    WalkScene scene;
    FakeHost& host = scene.Host();
    int counts_read = 0;
    // Reads 1 to 99999 answer 1 and read 100000 answers 0, so the chain ends by itself and the
    // final counter shows that no level was skipped or walked twice.
    host.Answer("list", members::kNestedListCount, [&](const Arguments&) -> Outcome<Value> {
        return Value(std::int32_t{++counts_read < kLevels ? 1 : 0});
    });
    host.Answer("list", members::kListItem, host.RefTo("link"));
    // Levels alternate between the two nested walkers, which ask for the list through different
    // members, so the one occurrence has to answer both.
    for (const DispId list :
         {members::kTopOccurrenceNestedList, members::kNestedOccurrenceNestedList}) {
        host.Answer("link", list, host.RefTo("list"));
    }
    host.Answer("link", members::kNestedItemDocument, host.RefTo("link.asm"));
    host.Answer("link", members::kNestedItemHasChildren, Gives(true));
    // The walker of a nested occurrence's list descends by way of this member; without an answer
    // the chain would stop there.
    host.Answer("link", members::kNestedAsTop, host.RefTo("link"));
    scene.harness.assembly.AddDocument("link.asm", {3, 0, false});
    {
        // The inner scope releases this reference before the count of held references is taken
        // below.
        const ObjectRef top = host.Ref("link");
        scene.harness.module.WalkOccurrenceChildren(top);
    }
    EXPECT_EQ(counts_read, kLevels);
    EXPECT_EQ(host.HeldReferences(), 0);
}

// There is no expected failure text here, as in StopCase, because these faults must not show in
// the walk's status.
struct NestedCase {
    const char* name;
    std::vector<Occurrence> top;
    HostChange fault;
    Names updated;
};

// Trees whose failing items sit in the list of a top occurrence (T1/list, items N) or of a
// nested occurrence (N/list, items M).
TEST(Walk, NestedWalkersGoOnAfterAFailedStep) {
    const Failure broken = kBroken;
    // Puts the items where the walker of a top occurrence's list meets them. T9 stands after them,
    // so T9.par in the result shows that the top walk went on.
    const auto under_top = [](std::vector<Occurrence> items) {
        return std::vector<Occurrence>{Sub("T1", std::move(items)), Part("T9")};
    };
    // The same one level deeper, so that the items are met by the other nested walker.
    const auto under_nested = [](std::vector<Occurrence> items) {
        return std::vector<Occurrence>{Sub("T1", {Sub("N", std::move(items))}), Part("T9")};
    };
    // A step that fails is left out and the next one runs. After a failed kind read the kind is
    // empty, not the previous item's: N1's kind 1 left over would have updated N2. A failed
    // children test goes into the descent as if it were true. When item 2 cannot be had, M1 must
    // not be used in its place, which would show M1.par and K1.par twice.
    const NestedCase cases[] = {
        {"a failed kind read leaves the kind empty (top's list)",
         under_top({Part("N1"), Part("N2"), Part("N3")}),
         [broken](FakeHost& h) { h.Fail("N2.par", members::kDocumentKind, broken); },
         {"N1.par", "N3.par", "T9.par"}},
        {"a failed kind read leaves the kind empty (nested list)",
         under_nested({Part("M1"), Part("M2"), Part("M3")}),
         [broken](FakeHost& h) { h.Fail("M2.par", members::kDocumentKind, broken); },
         {"M1.par", "M3.par", "T9.par"}},
        {"the kind step's document fails, the update's would not",
         under_top({Part("N1"), Part("N2")}),
         [broken](FakeHost& h) { h.Fail("N2", members::kNestedItemDocument, broken, OnCall(1)); },
         {"N1.par", "T9.par"}},
        {"a kind that is no number is no model (top's list)",
         under_top({Part("N1"), Part("N2"), Part("N3")}),
         [](FakeHost& h) { h.Answer("N2.par", members::kDocumentKind, Gives("part")); },
         {"N1.par", "N3.par", "T9.par"}},
        {"a kind that is no number is no model (nested list)",
         under_nested({Part("M1"), Part("M2")}),
         [](FakeHost& h) { h.Answer("M2.par", members::kDocumentKind, Gives("part")); },
         {"M1.par", "T9.par"}},
        {"a failed update step still walks the children (top's list)",
         under_top({Part("N1", {Part("K1")}), Part("N2")}),
         [broken](FakeHost& h) { h.Fail("N1", members::kNestedItemDocument, broken, OnCall(2)); },
         {"K1.par", "N2.par", "T9.par"}},
        {"a failed update step still walks the children (nested list)",
         under_nested({Part("M1", {Part("K1")}), Part("M2")}),
         [broken](FakeHost& h) { h.Fail("M1", members::kNestedItemDocument, broken, OnCall(2)); },
         {"K1.par", "M2.par", "T9.par"}},
        {"a children test that fails still descends (top's list)",
         under_top({Sub("N1", {Part("K1")}), Part("N2")}),
         [broken](FakeHost& h) { h.Fail("N1", members::kNestedItemHasChildren, broken); },
         {"K1.par", "N2.par", "T9.par"}},
        {"a children test that fails still descends (nested list)",
         under_nested({Sub("M1", {Part("K1")}), Part("M2")}),
         [broken](FakeHost& h) { h.Fail("M1", members::kNestedItemHasChildren, broken); },
         {"K1.par", "M2.par", "T9.par"}},
        {"a children value that is no boolean still descends",
         under_top({Sub("N1", {Part("K1")})}),
         [](FakeHost& h) { h.Answer("N1", members::kNestedItemHasChildren, Gives("perhaps")); },
         {"K1.par", "T9.par"}},
        {"no descent without NestedAsTop",
         under_nested({Sub("M1", {Part("K1")}), Part("M2")}),
         [broken](FakeHost& h) { h.Fail("M1", members::kNestedAsTop, broken); },
         {"M2.par", "T9.par"}},
        {"an item that cannot be had is passed over (top's list)",
         under_top({Part("N1", {Part("K1")}), Part("N2"), Part("N3")}),
         [broken](FakeHost& h) { h.Fail("T1/list", members::kListItem, broken, AtIndex(2)); },
         {"N1.par", "K1.par", "N3.par", "T9.par"}},
        {"an item that cannot be had leaves no current item (nested list)",
         under_nested({Part("M1", {Part("K1")}), Part("M2"), Part("M3")}),
         [broken](FakeHost& h) { h.Fail("N/list", members::kListItem, broken, AtIndex(2)); },
         {"M1.par", "K1.par", "M3.par", "T9.par"}},
        {"the first item cannot be had (nested list)",
         under_nested({Part("M1", {Part("K1")}), Part("M2")}),
         [broken](FakeHost& h) { h.Fail("N/list", members::kListItem, broken, AtIndex(1)); },
         {"M2.par", "T9.par"}},
    };
    for (const NestedCase& c : cases) {
        SCOPED_TRACE(c.name);
        WalkScene fresh;
        fresh.harness.assembly.Build(c.top);
        c.fault(fresh.Host());
        // Holds for every case: what fails below the top list is not handed up.
        EXPECT_TRUE(fresh.WalkTop().ok());
        EXPECT_THAT(fresh.Updated(), ElementsAreArray(c.updated));
        EXPECT_EQ(fresh.Host().HeldReferences(), 0);
    }
}

// N1 is built as an empty sub-assembly, then given children and kind 1, so that a single item goes
// through all four steps: kind, update, children test and descent.
TEST(Walk, WalkOccurrenceChildrenFetchesListAndItemAfreshInEveryStep) {
    WalkScene scene;
    scene.harness.assembly.Build({Sub("T1", {Sub("N1", {})})});
    scene.Host().Answer("N1", members::kNestedItemHasChildren, Gives(true));
    scene.Host().Answer("N1.asm", members::kDocumentKind, Gives(std::int32_t{1}));
    scene.harness.module.WalkOccurrenceChildren(scene.Host().Ref("T1"));
    const Names fetch = {"T1 call SubOccurrences", "T1/list as SubOccurrences",
                         "T1/list call Item (Int16 1)", "N1 as SubOccurrence"};
    // Starts with the fetch for the count. Each of the four steps then adds the four fetch entries
    // and its own call, so the log must hold 3 + 4 * 5 = 23 entries in this exact order.
    Names expected = {"T1 call SubOccurrences", "T1/list as SubOccurrences", "T1/list call Count"};
    for (const char* step : {"N1 call SubOccurrenceDocument", "N1 call SubOccurrenceDocument",
                             "N1 call Subassembly", "N1 call SubOccurrences"}) {
        expected.insert(expected.end(), fetch.begin(), fetch.end());
        expected.push_back(step);
    }
    EXPECT_THAT(scene.Host().LogOf({"T1", "T1/list", "N1"}), ElementsAreArray(expected));
}

TEST(Walk, WalkAssemblyAndWalkNestedChildrenHoldEachItemForItsPass) {
    WalkScene scene;
    scene.harness.assembly.Build({Part("T1"), Sub("T2", {Sub("N", {Part("M1"), Part("M2")})})});
    ASSERT_TRUE(scene.WalkTop().ok());
    // Once for the count and once for each of the two items.
    EXPECT_EQ(scene.Host().Calls("asm", "Occurrences"), 3);
    // The item is asked for its interface once and then kept for its whole pass, unlike in
    // WalkOccurrenceChildren. The document is still fetched twice, for the kind and for the
    // update.
    EXPECT_THAT(scene.Host().LogOf({"T1"}),
                ElementsAre("T1 as Occurrence", "T1 call OccurrenceDocument",
                            "T1 call OccurrenceDocument", "T1 call Subassembly"));
    EXPECT_EQ(scene.Host().Calls("N", "SubOccurrences"), 3) << "for the count and once per item";
    // Indexes start at 1 and go out as 16-bit integers.
    EXPECT_THAT(scene.Host().CallArguments("N/list", "Item"),
                ElementsAre(ElementsAre("Int16 1"), ElementsAre("Int16 2")));
    EXPECT_THAT(scene.Host().LogOf({"M1"}),
                ElementsAre("M1 as SubOccurrence", "M1 call SubOccurrenceDocument",
                            "M1 call SubOccurrenceDocument", "M1 call Subassembly"));
}

// A reference got within a step lives until that step ends; one passed on stays the caller's.
TEST(Walk, HoldsOnlyTheReferencesOfTheStepsInProgress) {
    WalkScene scene;
    scene.harness.assembly.Build({Sub("T", {Sub("N", {Part("M")})})});
    // A document with user-defined properties gets only the notice; without them the update goes
    // on to the computation, where the count is taken.
    scene.harness.assembly.Document("M.par").user_defined = false;
    scene.harness.platform.answers = {"1"};
    int held_at_compute = 0;
    // Counts from inside the computation, the deepest point of the walk, while all three walkers
    // are in the middle of a step. Afterwards their references would already be released.
    scene.Host().Answer("M.par/model", members::kComputeProperties,
                        [&](const Arguments&) -> Outcome<Value> {
                            held_at_compute = scene.Host().HeldReferences();
                            return Value();
                        });
    // Kept in a local for the whole test, so the caller's own reference is one of those counted.
    const ObjectRef assembly = scene.Host().Ref("asm");
    ASSERT_TRUE(scene.harness.module.WalkAssembly(assembly).ok());
    // The assembly, the items T, N and M that the three walkers hold, M's document and its model.
    EXPECT_EQ(held_at_compute, 6);
}

}  // namespace
}  // namespace tolvane::unit
