// The host link: members, call kinds, arguments and interfaces of every operation, and how
// its failures are worded.
#include "host/host_link.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <set>

#include "host/automation/failure_numbers.h"
#include "host/automation/host_text.h"
#include "host/interface_ids.h"
#include "tests/fakes/harness.h"

namespace tolvane::unit {
namespace {

using host::HostLink;
using host::Level;

// One operation of the link, called on a target, with whatever it gives dropped at once.
using Operation = std::function<void(HostLink&, const ObjectRef&)>;

// One row of the operation table. The log is compared whole and in order, so an extra host call
// fails a row as surely as a missing one.
struct LinkCall {
    const char* name;
    Operation call;
    // The lines assume a target named "obj" and references named "result", as
    // EachOperationCallsItsMemberAndAsksForItsInterface sets them up; other names there would
    // break every row.
    std::vector<std::string> log;
};

// The by-reference variables of a reading or computing call, handed on in their order.
struct TwoArguments {
    double number = 0;
    std::int32_t integer = 0;
    // The list holds the addresses of the two members, so this object has to outlive the call that
    // takes the list. The order shows in the log as (DoubleRef, Int32Ref).
    std::vector<Value> List() {
        std::vector<Value> list;
        list.emplace_back(&number);
        list.emplace_back(&integer);
        return list;
    }
};

// Built on first use and shared by the tests that walk it; the lambdas capture nothing, so a row
// works with any link and target. An operation added here is checked both for its log and for its
// conduct on an empty reference. Members called by name log an "id" line before the "call" line.
// ListItem is tried with 7 and with 32767, the largest index an Int16 can carry.
const std::vector<LinkCall>& LinkCalls() {
    static const std::vector<LinkCall> calls = {
        {"ActiveKind",
         [](HostLink& l, const ObjectRef& o) { (void)l.ActiveKind(o); },
         {"obj call ActiveDocumentType"}},
        {"ActiveAssembly",
         [](HostLink& l, const ObjectRef& o) { (void)l.ActiveAssembly(o); },
         {"obj call ActiveDocument", "result as AssemblyDocument"}},
        {"TopList",
         [](HostLink& l, const ObjectRef& o) { (void)l.TopList(o); },
         {"obj call Occurrences", "result as Occurrences"}},
        {"NestedList of a top occurrence",
         [](HostLink& l, const ObjectRef& o) { (void)l.NestedList(o, Level::Top); },
         {"obj call SubOccurrences", "result as SubOccurrences"}},
        {"NestedList of a nested occurrence",
         [](HostLink& l, const ObjectRef& o) { (void)l.NestedList(o, Level::Nested); },
         {"obj call SubOccurrences", "result as SubOccurrences"}},
        {"ListCount of the top list",
         [](HostLink& l, const ObjectRef& o) { (void)l.ListCount(o, Level::Top); },
         {"obj call Count"}},
        {"ListCount of a nested list",
         [](HostLink& l, const ObjectRef& o) { (void)l.ListCount(o, Level::Nested); },
         {"obj call Count"}},
        {"ListItem of the top list",
         [](HostLink& l, const ObjectRef& o) { (void)l.ListItem(o, Level::Top, 7); },
         {"obj call Item (Int16 7)", "result as Occurrence"}},
        {"ListItem of a nested list",
         [](HostLink& l, const ObjectRef& o) { (void)l.ListItem(o, Level::Nested, 32767); },
         {"obj call Item (Int16 32767)", "result as SubOccurrence"}},
        {"ItemDocument of a top occurrence",
         [](HostLink& l, const ObjectRef& o) { (void)l.ItemDocument(o, Level::Top); },
         {"obj call OccurrenceDocument"}},
        {"ItemDocument of a nested occurrence",
         [](HostLink& l, const ObjectRef& o) { (void)l.ItemDocument(o, Level::Nested); },
         {"obj call SubOccurrenceDocument"}},
        {"ItemHasChildren of a top occurrence",
         [](HostLink& l, const ObjectRef& o) { (void)l.ItemHasChildren(o, Level::Top); },
         {"obj call Subassembly"}},
        {"ItemHasChildren of a nested occurrence",
         [](HostLink& l, const ObjectRef& o) { (void)l.ItemHasChildren(o, Level::Nested); },
         {"obj call Subassembly"}},
        {"NestedAsTop",
         [](HostLink& l, const ObjectRef& o) { (void)l.NestedAsTop(o); },
         {"obj call DISPID_VALUE", "result as Occurrence"}},
        {"DocumentKind",
         [](HostLink& l, const ObjectRef& o) { (void)l.DocumentKind(o); },
         {"obj id Type", "obj call Type"}},
        {"DocumentName",
         [](HostLink& l, const ObjectRef& o) { (void)l.DocumentName(o); },
         {"obj id Name", "obj call Name"}},
        {"FirstModel",
         [](HostLink& l, const ObjectRef& o) { (void)l.FirstModel(o); },
         {"obj id Models", "obj call Models (Int16 1)", "result as Model"}},
        {"ReadStoredProperties",
         [](HostLink& l, const ObjectRef& o) {
             TwoArguments arguments;
             (void)l.ReadStoredProperties(o, arguments.List());
         },
         {"obj call GetPhysicalProperties (DoubleRef, Int32Ref)"}},
        {"ComputeProperties",
         [](HostLink& l, const ObjectRef& o) {
             TwoArguments arguments;
             (void)l.ComputeProperties(o, arguments.List());
         },
         {"obj call ComputePhysicalProperties (DoubleRef, Int32Ref)"}},
        {"GetUserPhysicalProperties",
         [](HostLink& l, const ObjectRef& o) {
             TwoArguments arguments;
             (void)l.GetUserPhysicalProperties(o, arguments.List());
         },
         {"obj id GetUserPhysicalProperties",
          "obj call GetUserPhysicalProperties (DoubleRef, Int32Ref)"}},
    };
    return calls;
}

// The operations whose result is a reference, with the interface each asks for (none for the
// document, which is taken as it comes).
struct ReferenceCall {
    const char* name;
    // Unlike Operation, this hands the outcome back, so that a test can look at the reference or
    // the failure.
    std::function<Outcome<ObjectRef>(HostLink&, const ObjectRef&)> call;
};

const std::vector<ReferenceCall>& ReferenceCalls() {
    static const std::vector<ReferenceCall> calls = {
        {"ActiveAssembly", [](HostLink& l, const ObjectRef& o) { return l.ActiveAssembly(o); }},
        {"TopList", [](HostLink& l, const ObjectRef& o) { return l.TopList(o); }},
        {"NestedList", [](HostLink& l, const ObjectRef& o) { return l.NestedList(o, Level::Top); }},
        {"ListItem", [](HostLink& l, const ObjectRef& o) { return l.ListItem(o, Level::Top, 1); }},
        {"ItemDocument",
         [](HostLink& l, const ObjectRef& o) { return l.ItemDocument(o, Level::Nested); }},
        {"NestedAsTop", [](HostLink& l, const ObjectRef& o) { return l.NestedAsTop(o); }},
        {"FirstModel", [](HostLink& l, const ObjectRef& o) { return l.FirstModel(o); }},
    };
    return calls;
}

// Each test runs once for each edition, with the edition as its parameter. Tests that try several
// host setups build a fresh Harness for each case instead of using the one here, so that answers,
// log and reference counts start anew.
class HostLinkTest : public EditionTest {
protected:
    HostLinkTest() : harness_(*GetParam()) {}

    // Makes "obj" answer every member the link uses with the given reply.
    void AnswerEverything(const std::function<Reply()>& reply) {
        // These members are addressed by dispatch id and the ones in the second loop by name. The
        // reply is made anew for each member rather than shared.
        for (const DispId member :
             {members::kActiveKind, members::kActiveAssembly, members::kTopList,
              members::kTopOccurrenceNestedList, members::kNestedOccurrenceNestedList,
              members::kTopListCount, members::kNestedListCount, members::kListItem,
              members::kTopItemDocument, members::kNestedItemDocument, members::kTopItemHasChildren,
              members::kNestedItemHasChildren, members::kReadStoredProperties,
              members::kComputeProperties}) {
            Host().Answer("obj", member, reply());
        }
        for (const char* name : {members::kDocumentKind, members::kDocumentName, members::kModels,
                                 members::kGetUserPhysicalProperties}) {
            Host().Answer("obj", name, reply());
        }
    }

    FakeHost& Host() { return harness_.host; }
    HostLink& Link() { return harness_.link; }
    // Expected texts are taken from the edition under test, so the tests hold no wording of their
    // own to keep in step.
    const automation::Wording& EditionWording() const { return GetParam()->AutomationWording; }

    Harness harness_;
};

TEST_P(HostLinkTest, EachOperationCallsItsMemberAndAsksForItsInterface) {
    // Members read as a number or a text get a reference too. That does no harm here: the log
    // shows the call made, and the operation's result is dropped unread.
    AnswerEverything([this] { return Host().RefTo("result"); });
    const ObjectRef target = Host().Ref("obj");
    for (const LinkCall& call : LinkCalls()) {
        SCOPED_TRACE(call.name);
        // Without this the lines of earlier rows would stay in the log and the exact comparison
        // below would fail from the second row on.
        Host().ClearLog();
        call.call(Link(), target);
        EXPECT_THAT(Host().Log(), ElementsAreArray(call.log));
        // The operation has already dropped its result, so a count above 1 means that the link
        // kept a reference, such as the one it had before the interface query.
        EXPECT_EQ(Host().HeldReferences(), 1) << "only the target is still held";
    }
}

TEST_P(HostLinkTest, AnEmptyReferenceGivenWithoutFailureIsAResult) {
    AnswerEverything([] { return GivesEmptyReference(); });
    const ObjectRef target = Host().Ref("obj");
    for (const ReferenceCall& call : ReferenceCalls()) {
        SCOPED_TRACE(call.name);
        Host().ClearLog();
        const auto result = call.call(Link(), target);
        // Two separate questions: ok() tells whether the call succeeded, and the truth of value()
        // whether the reference points at an object. Here the first is yes and the second no.
        ASSERT_TRUE(result.ok()) << result.failure().description;
        EXPECT_FALSE(result.value());
        EXPECT_EQ(Host().Count(RequestKind::Query, ""), 0) << "nothing to query";
    }
}

TEST_P(HostLinkTest, TheDocumentIsTakenWithoutAnInterfaceQuery) {
    AnswerEverything([this] { return Host().RefTo("doc"); });
    const auto document = Link().ItemDocument(Host().Ref("obj"), Level::Top);
    ASSERT_TRUE(document.ok());
    EXPECT_TRUE(document.value());
    // The single line is the point: an interface query would add a "doc as ..." line after the
    // call.
    EXPECT_THAT(Host().Log(), ElementsAre("obj call OccurrenceDocument"));
}

TEST_P(HostLinkTest, EveryCallOnAnEmptyReferenceFailsWithoutReachingTheHost) {
    // The log is not cleared between rows, so the one check after the loop catches a host call
    // made by any of them.
    for (const LinkCall& call : LinkCalls()) {
        SCOPED_TRACE(call.name);
        // The operations report through their results; here only that nothing is called.
        call.call(Link(), ObjectRef{});
    }
    EXPECT_THAT(Host().Log(), IsEmpty());
    // The same operations again, this time for what they report: the number for an empty reference
    // and the edition's text for it.
    for (const ReferenceCall& call : ReferenceCalls()) {
        SCOPED_TRACE(call.name);
        const auto result = call.call(Link(), ObjectRef{});
        ASSERT_FALSE(result.ok());
        EXPECT_EQ(result.failure().number, failure_numbers::kEmptyReference);
        EXPECT_EQ(result.failure().description, EditionWording().EmptyReference);
    }
    // DocumentName stands for the operations that give something other than a reference.
    const auto name = Link().DocumentName(ObjectRef{});
    ASSERT_FALSE(name.ok());
    EXPECT_EQ(name.failure().description, EditionWording().EmptyReference);
}

// A host that declares Models as a collection without parameters refuses the index; the link
// then takes the collection and asks its default member for item 1.
TEST_P(HostLinkTest, FirstModelFallsBackToTheCollectionsDefaultMember) {
    // Picks only calls that carry arguments. Models (Int16 1) is refused, while the plain Models
    // call keeps the answer set for it.
    const Selector with_index = [](const Arguments& arguments, int) { return !arguments.empty(); };
    // The refusals after which the link tries the second way. A failure outside this set, such as
    // kException in the next test, ends the step at once.
    const std::int32_t refusals[] = {failure_numbers::kBadParameterCount,
                                     failure_numbers::kNotACollection,
                                     failure_numbers::kMemberNotFound};
    for (const std::int32_t refusal : refusals) {
        SCOPED_TRACE(refusal);
        Harness fresh(*GetParam());
        fresh.host.Answer("doc", members::kModels, fresh.host.RefTo("models"));
        // Laid over the general answer of the line before, for indexed calls only; without the
        // selector the collection could not be had either.
        fresh.host.Fail("doc", members::kModels, {refusal, {}}, with_index);
        fresh.host.Answer("models", members::kDefaultMember, fresh.host.RefTo("model"));
        {
            // The inner block drops the model before the held references are counted below.
            const auto model = fresh.link.FirstModel(fresh.host.Ref("doc"));
            ASSERT_TRUE(model.ok()) << model.failure().description;
            EXPECT_TRUE(model.value());
        }
        // The name is looked up again for the second try, and the index travels as Int16 1 both
        // times. The collection itself is not queried for an interface; only the model taken from
        // it is.
        EXPECT_THAT(fresh.host.Log(),
                    ElementsAre("doc id Models", "doc call Models (Int16 1)", "doc id Models",
                                "doc call Models", "models call Item (Int16 1)", "model as Model"));
        // Zero also covers the collection, which the link held only on the way to its first item.
        EXPECT_EQ(fresh.host.HeldReferences(), 0);
    }
}

TEST_P(HostLinkTest, FirstModelReportsTheFirstFailureWhenBothWaysFail) {
    const Failure refused{failure_numbers::kBadParameterCount, {}};
    const Selector with_index = [](const Arguments& arguments, int) { return !arguments.empty(); };
    // Its number differs from that of the first refusal, so the check below can tell which of the
    // two failures was reported.
    const Failure no_model{failure_numbers::kException, "No model.", true};
    const struct {
        const char* name;
        // Applied after the general answer for Models, so that it overrides it.
        HostChange second_way_fails;
    } cases[] = {
        {"the collection cannot be had",
         [&](FakeHost& host) { host.Fail("doc", members::kModels, refused); }},
        {"the collection has no first item",
         [&](FakeHost& host) {
             // Only the indexed call is refused, so the plain call still yields "models", and the
             // failure comes one step later, from its default member.
             host.Fail("doc", members::kModels, refused, with_index);
             host.Answer("models", members::kDefaultMember, Fails(no_model));
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Harness fresh(*GetParam());
        fresh.host.Answer("doc", members::kModels, fresh.host.RefTo("models"));
        c.second_way_fails(fresh.host);
        const auto model = fresh.link.FirstModel(fresh.host.Ref("doc"));
        ASSERT_FALSE(model.ok());
        // In the second case the last failure seen is kException with "No model."; the caller
        // still gets the refusal of the index.
        EXPECT_EQ(model.failure().number, failure_numbers::kBadParameterCount);
        // One inner list for each call of Models on the document. Both cases give the same two,
        // since the failing default member belongs to "models", not to "doc".
        EXPECT_THAT(fresh.host.CallArguments("doc", "Models"),
                    ElementsAre(ElementsAre("Int16 1"), IsEmpty()))
            << "the index, then the collection once";
        EXPECT_EQ(fresh.host.HeldReferences(), 0);
    }

    // Any other failure is the host's answer to the index itself: no second try.
    Host().Answer("other", members::kModels, Host().RefTo("models"));
    Host().Fail("other", members::kModels, {failure_numbers::kException, "No models.", true});
    EXPECT_FALSE(Link().FirstModel(Host().Ref("other")).ok());
    // A second try would show here as another "other id Models" and a call without arguments.
    EXPECT_THAT(Host().Log(), ElementsAre("other id Models", "other call Models (Int16 1)"));
}

// A host whose nested occurrence has no member 0 refuses it as missing; the link then asks for
// ThisAsOccurrence by name, calls it the same way and takes its result as an occurrence.
TEST_P(HostLinkTest, NestedAsTopAsksByNameWhereMemberZeroIsMissing) {
    // Only the named member is given an answer. Member 0 has none, and the fake host reports it as
    // missing.
    Host().Answer("nested", members::kNestedAsTopByName, Host().RefTo("top"));
    {
        const auto as_top = Link().NestedAsTop(Host().Ref("nested"));
        ASSERT_TRUE(as_top.ok()) << as_top.failure().description;
        EXPECT_TRUE(as_top.value());
    }
    // The fallback's result goes through the same interface query as a result of member 0 would:
    // "top as Occurrence" ends the log.
    EXPECT_THAT(Host().Log(), ElementsAre("nested call DISPID_VALUE", "nested id ThisAsOccurrence",
                                          "nested call ThisAsOccurrence", "top as Occurrence"));
    EXPECT_EQ(Host().HeldReferences(), 0);
}

TEST_P(HostLinkTest, NestedAsTopReportsTheFirstFailureWhenTheNameFailsToo) {
    const struct {
        const char* name;
        HostChange change;
        std::vector<std::string> log;
    } cases[] = {
        {"no such name",
         [](FakeHost&) {},
         {"nested call DISPID_VALUE", "nested id ThisAsOccurrence"}},
        {"the named member fails",
         [](FakeHost& host) {
             // The answer is set first and the failure laid over it: the name is found and called,
             // and it is the call that fails.
             host.Answer("nested", members::kNestedAsTopByName, host.RefTo("top"));
             host.Fail("nested", members::kNestedAsTopByName,
                       {failure_numbers::kException, "Busy.", /*reported_by_host=*/true});
         },
         {"nested call DISPID_VALUE", "nested id ThisAsOccurrence",
          "nested call ThisAsOccurrence"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Harness fresh(*GetParam());
        c.change(fresh.host);
        const auto as_top = fresh.link.NestedAsTop(fresh.host.Ref("nested"));
        ASSERT_FALSE(as_top.ok());
        // In the second case the later failure is kException with "Busy."; the missing member 0 is
        // still what gets reported, in the edition's words.
        EXPECT_EQ(as_top.failure().number, failure_numbers::kMemberNotFound);
        EXPECT_EQ(as_top.failure().description, EditionWording().MissingMember);
        EXPECT_THAT(fresh.host.Log(), ElementsAreArray(c.log));
        EXPECT_EQ(fresh.host.HeldReferences(), 0);
    }
}

// Any other failure of member 0 is the host's answer to it: the step fails with it, and the
// name is not asked for.
TEST_P(HostLinkTest, NestedAsTopAsksNoMoreWhenMemberZeroFailsOtherwise) {
    // A wrong parameter count is final here, although FirstModel takes it as a reason for its
    // second way. The two fallbacks do not share their set of refusals.
    const Failure failures[] = {
        {failure_numbers::kException, "Busy.", /*reported_by_host=*/true},
        {failure_numbers::kBadParameterCount, {}},
        {failure_numbers::kCallFailed, {}},
    };
    for (const Failure& failure : failures) {
        SCOPED_TRACE(failure.number);
        Harness fresh(*GetParam());
        // The named member would work, so a link that wrongly fell back to it would succeed and
        // fail the test below.
        fresh.host.Answer("nested", members::kNestedAsTopByName, fresh.host.RefTo("top"));
        fresh.host.Fail("nested", members::kNestedAsTop, failure);
        const auto as_top = fresh.link.NestedAsTop(fresh.host.Ref("nested"));
        ASSERT_FALSE(as_top.ok());
        EXPECT_EQ(as_top.failure().number, failure.number);
        EXPECT_THAT(fresh.host.Log(), ElementsAre("nested call DISPID_VALUE"));
    }
}

TEST_P(HostLinkTest, TheHostsOwnReportIsKeptAsItWasGiven) {
    // The empty description is the telling case: since the host reported the failure itself, it
    // stays empty and is not replaced by the edition's wording.
    for (const std::string& description :
         {std::string(), std::string("Das Modell ist gesperrt.")}) {
        SCOPED_TRACE(description);
        Harness fresh(*GetParam());
        fresh.host.Answer("obj", members::kDocumentKind, Gives(std::int32_t{1}));
        fresh.host.Fail("obj", members::kDocumentKind,
                        {failure_numbers::kException, description, /*reported_by_host=*/true});
        const auto kind = fresh.link.DocumentKind(fresh.host.Ref("obj"));
        ASSERT_FALSE(kind.ok());
        EXPECT_EQ(kind.failure().number, failure_numbers::kException);
        EXPECT_EQ(kind.failure().description, description);
    }
}

TEST_P(HostLinkTest, FailuresWithoutDescriptionAreWordedByTheEdition) {
    // The same number as in the test before, but not marked as reported by the host, which is why
    // the edition words it.
    const Failure without_description{failure_numbers::kException, {}};
    AnswerEverything([&] { return Fails(without_description); });
    // Sets up a failure after a successful call: Models gives "result", which then refuses the
    // model interface.
    Host().Answer("model", members::kModels, Host().RefTo("result"));
    Host().Refuse("result", host::interface_ids::kModel, {failure_numbers::kNoInterface, {}});
    const ObjectRef target = Host().Ref("obj");

    const auto kind = Link().DocumentKind(target);
    ASSERT_FALSE(kind.ok());
    EXPECT_EQ(kind.failure().number, failure_numbers::kException);
    EXPECT_EQ(kind.failure().description,
              EditionWording().Describe(without_description).description);

    // No answer is set for "empty", so DocumentName fails for want of the member.
    const auto missing = Link().DocumentName(Host().Ref("empty"));
    ASSERT_FALSE(missing.ok());
    EXPECT_EQ(missing.failure().description, EditionWording().MissingMember);

    const auto refused = Link().FirstModel(Host().Ref("model"));
    ASSERT_FALSE(refused.ok());
    EXPECT_EQ(refused.failure().number, failure_numbers::kNoInterface);
    EXPECT_EQ(refused.failure().description, EditionWording().InterfaceRefused);
}

TEST_P(HostLinkTest, TheHostsOwnFailureIsPassedOnAsItIs) {
    // The literal is above the largest 32-bit signed value, so it needs the cast and becomes a
    // negative number. The failure is not marked as reported by the host, yet its text is kept:
    // only an empty description is worded by the edition.
    const Failure host_failure{static_cast<std::int32_t>(0x80040005), "The file cannot be found."};
    AnswerEverything([&] { return Fails(host_failure); });
    const ObjectRef target = Host().Ref("obj");
    // The empty argument list is enough, since the host fails the call whatever it is given.
    const automation::Status computed = Link().ComputeProperties(target, {});
    ASSERT_FALSE(computed.ok());
    EXPECT_EQ(computed.failure().number, host_failure.number);
    EXPECT_EQ(computed.failure().description, host_failure.description);
    // The same failure through an operation that gives a reference, which must stop before its
    // interface query.
    const auto list = Link().TopList(target);
    ASSERT_FALSE(list.ok());
    EXPECT_EQ(list.failure().description, host_failure.description);
}

TEST_P(HostLinkTest, AResultThatIsNoObjectIsATypeMismatch) {
    // The host call itself succeeds; the failure arises when the link takes the 5 as a reference.
    AnswerEverything([] { return Gives(std::int32_t{5}); });
    const auto list = Link().TopList(Host().Ref("obj"));
    ASSERT_FALSE(list.ok());
    EXPECT_EQ(list.failure().number, failure_numbers::kTypeMismatch);
    EXPECT_EQ(list.failure().description, EditionWording().TypeMismatch);
}

TEST_P(HostLinkTest, TheDocumentNameIsText) {
    Host().Answer("doc", members::kDocumentName, Gives(std::string("Bracket.par")));
    // A number is not turned into the text "12"; the name has to arrive as a string.
    Host().Answer("number", members::kDocumentName, Gives(std::int32_t{12}));
    const auto name = Link().DocumentName(Host().Ref("doc"));
    ASSERT_TRUE(name.ok());
    EXPECT_EQ(name.value(), "Bracket.par");
    EXPECT_EQ(Link().DocumentName(Host().Ref("number")).failure().number,
              failure_numbers::kTypeMismatch);
}

// The host's texts reach the notices as shown texts: a name and a description beyond the
// bounds are cut, a NUL is visible.
TEST_P(HostLinkTest, TheHostsNamesAndDescriptionsAreShownTexts) {
    // The length 10 is given because the string would otherwise end at the NUL: 5 characters, the
    // NUL and 4 more. With the 2000 that follow, the name has 2010 characters.
    const std::string name = std::string("Lager\0bock", 10) + std::string(2000, 'x');
    const std::string description(20000, 'y');
    Host().Answer("doc", members::kDocumentName, Gives(name));
    Host().Answer("doc", members::kDocumentKind, Gives(std::int32_t{1}));
    Host().Fail("doc", members::kDocumentKind,
                {failure_numbers::kException, description, /*reported_by_host=*/true});

    const auto shown = Link().DocumentName(Host().Ref("doc"));
    ASSERT_TRUE(shown.ok());
    // The expected text is computed by the function that holds the bounds, so a change of the
    // bounds needs no change here.
    EXPECT_EQ(shown.value(), automation::ShownHostText(name));
    const auto kind = Link().DocumentKind(Host().Ref("doc"));
    ASSERT_FALSE(kind.ok());
    // A description reported by the host is bounded too; "kept as it was given" in the test above
    // holds for texts that are short enough.
    EXPECT_EQ(kind.failure().description, automation::ShownHostText(description));
}

TEST_P(HostLinkTest, AttachHostFindsTheRunningApplication) {
    Host().Run("app");
    const auto application = Link().AttachHost();
    ASSERT_TRUE(application.ok());
    EXPECT_TRUE(application.value());
    // The object found is not handed on directly: it is first asked for the application interface.
    EXPECT_THAT(Host().Log(), ElementsAre("find SolidEdge.Application", "app as Application"));
    // One reference, the one in the outcome that is still alive; the reference from the search is
    // not held beside it.
    EXPECT_EQ(Host().HeldReferences(), 1);
}

TEST_P(HostLinkTest, AttachHostFailsWhenNoneRunsOrTheInterfaceIsRefused) {
    Host().FailFind({failure_numbers::kNotRunning, {}});
    const auto none = Link().AttachHost();
    ASSERT_FALSE(none.ok());
    EXPECT_EQ(none.failure().description, EditionWording().NotRunning);

    // From here on the search succeeds again, so that the second attempt gets as far as the
    // interface query.
    Host().Run("app");
    Host().Refuse("app", host::interface_ids::kApplication, {failure_numbers::kNoInterface, {}});
    const auto refused = Link().AttachHost();
    ASSERT_FALSE(refused.ok());
    EXPECT_EQ(refused.failure().description, EditionWording().InterfaceRefused);
    // The outcome is still alive but holds a failure, so the object that was found and refused has
    // to be released by now.
    EXPECT_EQ(Host().HeldReferences(), 0);
}

// GoogleTest runs the TEST_P bodies above only through an instantiation such as this one, here
// once for each edition.
INSTANTIATE_TEST_SUITE_P(Editions, HostLinkTest, EveryEdition(), EditionName());

}  // namespace
}  // namespace tolvane::unit
