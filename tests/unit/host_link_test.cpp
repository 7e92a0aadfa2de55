// The host link: members, call kinds, arguments and interfaces of every operation, and how
// its failures are worded.
#include "host/host_link.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>

#include "host/interface_ids.h"
#include "tests/unit/harness.h"

namespace tolvane::unit {
namespace {

using host::HostLink;
using host::Level;
using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::IsEmpty;
namespace failure_numbers = automation::failure_numbers;
namespace members = host::members;

// One operation of the link, called on a target, with whatever it gives dropped at once.
using Operation = std::function<void(HostLink&, const ObjectRef&)>;

// One row of the operation table. The log is the complete list of lines the fake host must have
// written, in order, so an extra call fails the test just as a missing one does.
struct LinkCall {
    const char* name;
    Operation call;
    std::vector<std::string> log;
};

// The by-reference variables of a reading or computing call, handed on in their order.
struct TwoArguments {
    double number = 0;
    std::int32_t integer = 0;
    // The list holds pointers into this object, so the object must outlive the call that receives
    // the list. The log shows the pointers by type, as DoubleRef and Int32Ref.
    std::vector<Value> List() {
        std::vector<Value> list;
        list.emplace_back(&number);
        list.emplace_back(&integer);
        return list;
    }
};

// Member ids stand here as plain numbers while the answers are set through the constants in
// host::members, so a constant changed by mistake shows up as a differing log line. A "result as
// ..." line is the interface query made on the returned reference. Members reached by name have an
// "id" line first, because the name is looked up before the call. The table does not depend on the
// edition and is built once, on first use.
const std::vector<LinkCall>& LinkCalls() {
    static const std::vector<LinkCall> calls = {
        {"ActiveKind",
         [](HostLink& l, const ObjectRef& o) { (void)l.ActiveKind(o); },
         {"obj get 76"}},
        {"ActiveAssembly",
         [](HostLink& l, const ObjectRef& o) { (void)l.ActiveAssembly(o); },
         {"obj get 2", "result as AssemblyDocument"}},
        {"TopList",
         [](HostLink& l, const ObjectRef& o) { (void)l.TopList(o); },
         {"obj get 16390", "result as Occurrences"}},
        {"NestedList of a top occurrence",
         [](HostLink& l, const ObjectRef& o) { (void)l.NestedList(o, Level::Top); },
         {"obj get 43", "result as SubOccurrences"}},
        {"NestedList of a nested occurrence",
         [](HostLink& l, const ObjectRef& o) { (void)l.NestedList(o, Level::Nested); },
         {"obj get 9", "result as SubOccurrences"}},
        {"ListCount of the top list",
         [](HostLink& l, const ObjectRef& o) { (void)l.ListCount(o, Level::Top); },
         {"obj get 3"}},
        {"ListCount of a nested list",
         [](HostLink& l, const ObjectRef& o) { (void)l.ListCount(o, Level::Nested); },
         {"obj get 5"}},
        {"ListItem of the top list",
         [](HostLink& l, const ObjectRef& o) { (void)l.ListItem(o, Level::Top, 7); },
         {"obj call 0 (Int16 7)", "result as Occurrence"}},
        {"ListItem of a nested list",
         [](HostLink& l, const ObjectRef& o) { (void)l.ListItem(o, Level::Nested, 32767); },
         {"obj call 0 (Int16 32767)", "result as SubOccurrence"}},
        {"ItemDocument of a top occurrence",
         [](HostLink& l, const ObjectRef& o) { (void)l.ItemDocument(o, Level::Top); },
         {"obj get 38"}},
        {"ItemDocument of a nested occurrence",
         [](HostLink& l, const ObjectRef& o) { (void)l.ItemDocument(o, Level::Nested); },
         {"obj get 6"}},
        {"ItemHasChildren of a top occurrence",
         [](HostLink& l, const ObjectRef& o) { (void)l.ItemHasChildren(o, Level::Top); },
         {"obj get 10"}},
        {"ItemHasChildren of a nested occurrence",
         [](HostLink& l, const ObjectRef& o) { (void)l.ItemHasChildren(o, Level::Nested); },
         {"obj get 12"}},
        {"NestedAsTop",
         [](HostLink& l, const ObjectRef& o) { (void)l.NestedAsTop(o); },
         {"obj get 0", "result as Occurrence"}},
        {"DocumentKind",
         [](HostLink& l, const ObjectRef& o) { (void)l.DocumentKind(o); },
         {"obj id Type", "obj get Type"}},
        {"DocumentName",
         [](HostLink& l, const ObjectRef& o) { (void)l.DocumentName(o); },
         {"obj id Name", "obj get Name"}},
        {"FirstModel",
         [](HostLink& l, const ObjectRef& o) { (void)l.FirstModel(o); },
         {"obj id Models", "obj get Models (Int16 1)", "result as Model"}},
        {"ReadStoredProperties",
         [](HostLink& l, const ObjectRef& o) {
             // A named local rather than a temporary inside the helper: the link writes through
             // the pointers, which must stay valid until the call returns.
             TwoArguments arguments;
             (void)l.ReadStoredProperties(o, arguments.List());
         },
         {"obj call 37 (DoubleRef, Int32Ref)"}},
        {"ComputeProperties",
         [](HostLink& l, const ObjectRef& o) {
             // The arguments are the same as for reading the stored properties, so the member id,
             // 36 against 37, is what tells the two calls apart in the log.
             TwoArguments arguments;
             (void)l.ComputeProperties(o, arguments.List());
         },
         {"obj call 36 (DoubleRef, Int32Ref)"}},
        {"GetUserPhysicalProperties",
         [](HostLink& l, const ObjectRef& o) {
             // This member is reached by name, so its log has the lookup line before the call
             // line.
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
    // Unlike Operation, this hands the outcome back, so a test can look at the reference or at the
    // failure.
    std::function<Outcome<ObjectRef>(HostLink&, const ObjectRef&)> call;
};

// Operations that take a level appear here with one level only; their member for the other level
// is checked through LinkCalls. AttachHost is left out because it takes no target, and it has
// tests of its own.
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

// Each test runs once for each edition given, with a fresh fixture and so a fresh fake host.
// Answers, refusals and log lines do not carry over from one test to the next.
class HostLinkTest : public ::testing::TestWithParam<const edition::EditionProfile*> {
protected:
    // The harness keeps a reference to the profile, so the profile behind the parameter has to
    // outlive the fixture.
    HostLinkTest() : harness_(*GetParam()) {}

    // Makes "obj" answer every member the link uses with the given reply.
    void AnswerEverything(const std::function<Reply()>& reply) {
        // These members are answered by number. The ones in the second loop belong to calls the
        // link makes by name, so they have to be answered under their names.
        for (const DispId member :
             {members::kActiveKind, members::kActiveAssembly, members::kTopList,
              members::kTopOccurrenceNestedList, members::kNestedOccurrenceNestedList,
              members::kTopListCount, members::kNestedListCount, members::kListItem,
              members::kTopItemDocument, members::kNestedItemDocument, members::kTopItemHasChildren,
              members::kNestedItemHasChildren, members::kReadStoredProperties,
              members::kComputeProperties}) {
            // The function is called anew for each member, so that each has a Reply of its own.
            host().Answer("obj", member, reply());
        }
        for (const char* name : {members::kDocumentKind, members::kDocumentName, members::kModels,
                                 members::kGetUserPhysicalProperties}) {
            host().Answer("obj", name, reply());
        }
    }

    FakeHost& host() { return harness_.host; }
    HostLink& link() { return harness_.link; }
    // Expected texts are taken from the profile under test, which lets one assertion hold in both
    // languages.
    const automation::Wording& wording() const { return GetParam()->AutomationWording; }

    Harness harness_;
};

TEST_P(HostLinkTest, EachOperationCallsItsMemberAndAsksForItsInterface) {
    AnswerEverything([this] { return host().RefTo("result"); });
    // This reference is held through the whole loop and accounts for the one live reference
    // expected after each operation.
    const ObjectRef target = host().Ref("obj");
    for (const LinkCall& call : LinkCalls()) {
        SCOPED_TRACE(call.name);
        // The log gathers lines across calls, so it is emptied to compare each operation with its
        // own lines alone.
        host().ClearLog();
        call.call(link(), target);
        EXPECT_THAT(host().log(), ElementsAreArray(call.log));
        // The operation has dropped its result by now. For ActiveAssembly both the reference the
        // member returned and the one from the interface query must be gone, or the count would be
        // above 1.
        EXPECT_EQ(host().live_references(), 1) << "only the target is still held";
    }
}

TEST_P(HostLinkTest, AnEmptyReferenceGivenWithoutFailureIsAResult) {
    AnswerEverything([] { return GivesEmptyReference(); });
    const ObjectRef target = host().Ref("obj");
    for (const ReferenceCall& call : ReferenceCalls()) {
        SCOPED_TRACE(call.name);
        host().ClearLog();
        const auto result = call.call(link(), target);
        // A member may succeed and still give no object. The link must report that as success with
        // an empty reference, leaving the caller to test the value as well as ok().
        ASSERT_TRUE(result.ok()) << result.failure().description;
        EXPECT_FALSE(result.value());
        for (const std::string& line : host().log()) {
            // Query lines have the form "result as Model", so the word with a space on either side
            // marks one. There is no object to ask for an interface here.
            EXPECT_EQ(line.find(" as "), std::string::npos) << "nothing to query: " << line;
        }
    }
}

TEST_P(HostLinkTest, TheDocumentIsTakenWithoutAnInterfaceQuery) {
    AnswerEverything([this] { return host().RefTo("doc"); });
    const auto document = link().ItemDocument(host().Ref("obj"), Level::Top);
    ASSERT_TRUE(document.ok());
    EXPECT_TRUE(document.value());
    // The single line is the proof: a query would have added a second line beginning with "doc
    // as".
    EXPECT_THAT(host().log(), ElementsAre("obj get 38"));
}

// No answers are set up, because no call may get as far as needing one.
TEST_P(HostLinkTest, EveryCallOnAnEmptyReferenceFailsWithoutReachingTheHost) {
    for (const LinkCall& call : LinkCalls()) {
        SCOPED_TRACE(call.name);
        // The operations report through their results; here only that nothing is called.
        call.call(link(), ObjectRef{});
    }
    // The log is not cleared between the operations, so one check covers them all, including the
    // name lookups that come before calls by name.
    EXPECT_THAT(host().log(), IsEmpty());
    for (const ReferenceCall& call : ReferenceCalls()) {
        SCOPED_TRACE(call.name);
        const auto result = call.call(link(), ObjectRef{});
        ASSERT_FALSE(result.ok());
        // The number tells the caller which failure it is, and the text comes from the edition.
        // Both must be set although no host was involved.
        EXPECT_EQ(result.failure().number, failure_numbers::kEmptyReference);
        EXPECT_EQ(result.failure().description, wording().EmptyReference);
    }
    // DocumentName gives text and so is missing from ReferenceCalls. It stands here for the
    // operations whose result is no reference.
    const auto name = link().DocumentName(ObjectRef{});
    ASSERT_FALSE(name.ok());
    EXPECT_EQ(name.failure().description, wording().EmptyReference);
}

// The three parts below fail at different stages: in the member call itself, in finding the
// member, and in the interface query on an object already received.
TEST_P(HostLinkTest, FailuresWithoutDescriptionAreWordedByTheEdition) {
    const Failure without_description{failure_numbers::kException, {}};
    AnswerEverything([&] { return Fails(without_description); });
    // "model" answers Models properly, and the refusal set on the next line applies to the object
    // it gives. FirstModel therefore gets past the member call and fails at the query.
    host().Answer("model", members::kModels, host().RefTo("result"));
    host().Refuse("result", host::interface_ids::kModel, {failure_numbers::kNoInterface, {}});
    const ObjectRef target = host().Ref("obj");

    const auto kind = link().DocumentKind(target);
    ASSERT_FALSE(kind.ok());
    EXPECT_EQ(kind.failure().number, failure_numbers::kException);
    // Only the passing through Describe is checked here; what Describe says for each number is the
    // subject of the wording tests.
    EXPECT_EQ(kind.failure().description, wording().Describe(without_description).description);

    // "empty" has been given no answers, so the name itself cannot be found.
    const auto missing = link().DocumentName(host().Ref("empty"));
    ASSERT_FALSE(missing.ok());
    EXPECT_EQ(missing.failure().description, wording().MissingMember);

    const auto refused = link().FirstModel(host().Ref("model"));
    ASSERT_FALSE(refused.ok());
    EXPECT_EQ(refused.failure().number, failure_numbers::kNoInterface);
    EXPECT_EQ(refused.failure().description, wording().InterfaceRefused);
}

TEST_P(HostLinkTest, TheHostsOwnFailureIsPassedOnAsItIs) {
    // 0x80040005 is above the largest 32-bit signed value, so inside the braces it needs the cast,
    // which gives -2147221499.
    const Failure host_failure{static_cast<std::int32_t>(0x80040005), "The file cannot be found."};
    AnswerEverything([&] { return Fails(host_failure); });
    const ObjectRef target = host().Ref("obj");
    // The argument list may be empty, since the host's failure is all that matters here.
    const automation::Status computed = link().ComputeProperties(target, {});
    ASSERT_FALSE(computed.ok());
    EXPECT_EQ(computed.failure().number, host_failure.number);
    EXPECT_EQ(computed.failure().description, host_failure.description);
    // The same must hold for an operation that would go on to query an interface: the failed call
    // ends it, and the host's text is not replaced by one about the interface.
    const auto list = link().TopList(target);
    ASSERT_FALSE(list.ok());
    EXPECT_EQ(list.failure().description, host_failure.description);
}

TEST_P(HostLinkTest, AResultThatIsNoObjectIsATypeMismatch) {
    // The call succeeds and gives a plain integer, so the failure has to be found by the link when
    // it looks for a reference in the value.
    AnswerEverything([] { return Gives(std::int32_t{5}); });
    const auto list = link().TopList(host().Ref("obj"));
    ASSERT_FALSE(list.ok());
    EXPECT_EQ(list.failure().number, failure_numbers::kTypeMismatch);
    EXPECT_EQ(list.failure().description, wording().TypeMismatch);
}

TEST_P(HostLinkTest, TheDocumentNameIsText) {
    host().Answer("doc", members::kDocumentName, Gives(std::string("Bracket.par")));
    // A number is not turned into the text "12"; a name that is no text counts as a type mismatch.
    host().Answer("number", members::kDocumentName, Gives(std::int32_t{12}));
    const auto name = link().DocumentName(host().Ref("doc"));
    ASSERT_TRUE(name.ok());
    EXPECT_EQ(name.value(), "Bracket.par");
    EXPECT_EQ(link().DocumentName(host().Ref("number")).failure().number,
              failure_numbers::kTypeMismatch);
}

TEST_P(HostLinkTest, AttachHostFindsTheRunningApplication) {
    host().Run("app");
    const auto application = link().AttachHost();
    ASSERT_TRUE(application.ok());
    EXPECT_TRUE(application.value());
    // The running object is found first and then asked for the Application interface, in that
    // order.
    EXPECT_THAT(host().log(), ElementsAre("find SolidEdge.Application", "app as Application"));
    // The one reference left is the application held by the result. The reference that came from
    // the search must not linger beside it.
    EXPECT_EQ(host().live_references(), 1);
}

TEST_P(HostLinkTest, AttachHostFailsWhenNoneRunsOrTheInterfaceIsRefused) {
    // With the search failing there is no object to query, so the text must be the one for a host
    // that is not running.
    host().FailFind({failure_numbers::kNotRunning, {}});
    const auto none = link().AttachHost();
    ASSERT_FALSE(none.ok());
    EXPECT_EQ(none.failure().description, wording().NotRunning);

    // From here on the search succeeds again, so the second attempt reaches the interface query
    // and fails there.
    host().Run("app");
    host().Refuse("app", host::interface_ids::kApplication, {failure_numbers::kNoInterface, {}});
    const auto refused = link().AttachHost();
    ASSERT_FALSE(refused.ok());
    EXPECT_EQ(refused.failure().description, wording().InterfaceRefused);
    // The application had been found before it refused the interface, so its reference must be
    // released on the way out. The failed result holds none.
    EXPECT_EQ(host().live_references(), 0);
}

INSTANTIATE_TEST_SUITE_P(Editions, HostLinkTest, BothEditions(), EditionName());

}  // namespace
}  // namespace tolvane::unit
