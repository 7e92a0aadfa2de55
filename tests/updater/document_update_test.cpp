// The update of one document in both editions: the notices, the prompt, the conversion and
// the compute request, on every branch.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <optional>

#include "host/automation/failure_numbers.h"
#include "host/interface_ids.h"
#include "tests/fakes/harness.h"

namespace tolvane::unit {
namespace {

using Answers = std::deque<std::optional<std::string>>;

// The name serves as the object's name in the fake host and as the text that ends every notice
// about it. Its model is reached as "Bracket.par/model".
const char kDocument[] = "Bracket.par";
// No expected notice contains this description: a name that cannot be read either silences the
// notice or leads to the bad density one.
const Failure kNoName{static_cast<std::int32_t>(0x80040031), "The name cannot be read."};
const Failure kLocked{static_cast<std::int32_t>(0x80040032), "The model is locked."};
// The empty description makes the program supply words of its own, taken from the edition.
const Failure kUndescribed{failure_numbers::kUnspecified, {}};

// Compares addresses, not contents, so a copy of the English profile would count as the other
// edition. Pass profiles by reference.
bool IsEnglish(const EditionProfile& profile) { return &profile == &edition::EnglishProfile(); }

// What the user sees, as the fake platform records it, for the document under test.
Shown DensityPrompt(const EditionProfile& p) {
    return Prompt(p.DensityCaption, p.DensityPrompt + kDocument);
}
Shown BadDensity(const EditionProfile& p) {
    return ErrorNotice(p.AppTitle + p.FailureCaptionSuffix, p.BadDensityText);
}
// The host's or the edition's reason stands on its own line after the document name, so an empty
// description would still leave the line break.
Shown ComputeFailed(const EditionProfile& p, const std::string& description) {
    return ErrorNotice(p.AppTitle + p.FailureCaptionSuffix,
                       p.ComputeFailedText + kDocument + "\n" + description);
}
Shown Informs(const EditionProfile& p, const std::string& text) {
    return InfoNotice(p.InfoCaption, text + kDocument);
}

// One row serves both editions: events and computed are functions of the profile, because the
// editions differ in unit conversion and in whether they announce computed properties.
struct UpdateCase {
    const char* name;
    DocumentState state;
    HostChange change;
    // std::nullopt stands for a cancelled prompt and "" for one confirmed without text. Rows that
    // expect no prompt leave the queue empty.
    Answers answers;
    std::function<ShownEvents(const EditionProfile&)> events;
    // The densities that reach the host, after any conversion. An empty list means that no
    // computation was recorded.
    std::function<std::vector<double>(const EditionProfile&)> computed;
};

HostChange NoChange() {
    return [](FakeHost&) {};
}
HostChange NameFails() {
    return [](FakeHost& h) { h.Fail(kDocument, members::kDocumentName, kNoName); };
}
HostChange ModelsFail() {
    return [](FakeHost& h) { h.Fail(kDocument, members::kModels, kLocked); };
}
HostChange ComputeFails(Failure failure) {
    // The lambda owns its failure, since the table keeps it long after this function has returned.
    return [failure = std::move(failure)](FakeHost& h) {
        // The fault sits on the model, not on the document, so finding the model still succeeds
        // and the request fails at its last step.
        h.Fail(std::string(kDocument) + "/model", members::kComputeProperties, failure);
    };
}
std::vector<double> NothingComputed(const EditionProfile&) { return {}; }
// An unusable entry is refused after the prompt, hence this order. The prompt is not repeated.
ShownEvents PromptThenBadDensity(const EditionProfile& p) {
    return {DensityPrompt(p), BadDensity(p)};
}
ShownEvents PromptOnly(const EditionProfile& p) { return {DensityPrompt(p)}; }

// The second value is the stored density and the third tells whether user-defined properties are
// held. Any density other than zero makes the document count as computed, so 7850 does and 0 does
// not.
const DocumentState kComputed{1, 7850, false};
const DocumentState kUserDefined{1, 0, true};
const DocumentState kBoth{1, 7850, true};
const DocumentState kNeither{1, 0, false};

const std::vector<UpdateCase>& UpdateCases() {
    // Built on the first call and kept for the whole run, so the returned reference stays valid
    // for both editions.
    static const std::vector<UpdateCase> cases = {
        {"computed properties held",
         kComputed,
         NoChange(),
         {},
         [](const EditionProfile& p) {
             // ComputedNotice is optional and is dereferenced for the English edition alone. The
             // other edition passes over such a document in silence.
             return IsEnglish(p) ? ShownEvents{Informs(p, *p.ComputedNotice)} : ShownEvents{};
         },
         NothingComputed},
        {"both kinds held: the computed ones count",
         kBoth,
         NoChange(),
         {},
         [](const EditionProfile& p) {
             // The user-defined properties are held here too, yet their notice must not appear:
             // the computed ones are asked about first and settle the matter.
             return IsEnglish(p) ? ShownEvents{Informs(p, *p.ComputedNotice)} : ShownEvents{};
         },
         NothingComputed},
        {"user-defined properties held",
         kUserDefined,
         NoChange(),
         {},
         [](const EditionProfile& p) { return ShownEvents{Informs(p, p.UserDefinedNotice)}; },
         NothingComputed},
        {"computed properties, name unreadable",
         kComputed,
         NameFails(),
         {},
         [](const EditionProfile&) { return ShownEvents{}; },
         NothingComputed},
        {"user-defined properties, name unreadable",
         kUserDefined,
         NameFails(),
         {},
         [](const EditionProfile&) { return ShownEvents{}; },
         NothingComputed},
        {"an entry of 1",
         kNeither,
         NoChange(),
         {"1"},
         PromptOnly,
         [](const EditionProfile& p) { return std::vector<double>{IsEnglish(p) ? 27680.0 : 1.0}; }},
        {"an entry of 2.5",
         kNeither,
         NoChange(),
         {"2.5"},
         PromptOnly,
         [](const EditionProfile& p) { return std::vector<double>{IsEnglish(p) ? 69200 : 2.5}; }},
        // Two multiplications in this order: one by 27680 would give 2698.8 here.
        {"an entry of 0.0975",
         kNeither,
         NoChange(),
         {"0.0975"},
         PromptOnly,
         [](const EditionProfile& p) {
             // The expected value repeats the two multiplications because the doubles are compared
             // exactly. Folding them into one constant can change the last bit and fail the row.
             return std::vector<double>{IsEnglish(p) ? 0.0975 * 27.68 * 1000 : 0.0975};
         }},
        {"the largest entries that still convert",
         kNeither,
         NoChange(),
         {"6e303"},
         PromptOnly,
         [](const EditionProfile& p) {
             // 6e303 * 27.68 is about 1.66e305, and times 1000 about 1.66e308, just below the
             // largest double of about 1.80e308.
             return std::vector<double>{IsEnglish(p) ? 6e303 * 27.68 * 1000 : 6e303};
         }},
        {"an entry whose conversion overflows",
         kNeither,
         NoChange(),
         {"1e306"},
         [](const EditionProfile& p) {
             // 1e306 * 27.68 * 1000 would be about 2.77e310, which no double holds. The check must
             // therefore look at the converted value, as the entry itself is finite and positive.
             return IsEnglish(p) ? PromptThenBadDensity(p) : PromptOnly(p);
         },
         [](const EditionProfile& p) {
             // Without a conversion the same entry is an ordinary positive number and goes to the
             // host unchanged.
             return IsEnglish(p) ? std::vector<double>{} : std::vector<double>{1e306};
         }},
        {"cancelled", kNeither, NoChange(), {std::nullopt}, PromptThenBadDensity, NothingComputed},
        {"confirmed empty", kNeither, NoChange(), {""}, PromptThenBadDensity, NothingComputed},
        {"letters", kNeither, NoChange(), {"steel"}, PromptThenBadDensity, NothingComputed},
        {"zero", kNeither, NoChange(), {"0"}, PromptThenBadDensity, NothingComputed},
        {"negative", kNeither, NoChange(), {"-7.85"}, PromptThenBadDensity, NothingComputed},
        {"name unreadable when the prompt is due",
         kNeither,
         NameFails(),
         {"1"},
         [](const EditionProfile& p) { return ShownEvents{BadDensity(p)}; },
         NothingComputed},
        // The notice gives the reason no model could be had, the first failure of the request.
        {"no model, a positive entry",
         kNeither,
         ModelsFail(),
         {"1"},
         [](const EditionProfile& p) {
             // Without a model both probes answer false, so the prompt is still reached and the
             // failure surfaces only when the computation is requested. With an entry of 0 the
             // same fault gives the bad density notice instead, so the entry is judged first.
             return ShownEvents{DensityPrompt(p), ComputeFailed(p, kLocked.description)};
         },
         NothingComputed},
        {"the model is a text, a positive entry",
         kNeither,
         [](FakeHost& h) { h.Answer(kDocument, members::kModels, Gives(std::string("Modell"))); },
         {"1"},
         [](const EditionProfile& p) {
             // The call for the model succeeds but yields no object. The reason then comes from
             // the edition's wording, as the host has given none.
             return ShownEvents{DensityPrompt(p),
                                ComputeFailed(p, p.AutomationWording.TypeMismatch)};
         },
         NothingComputed},
        {"the model refuses its interface, a positive entry",
         kNeither,
         [](FakeHost& h) {
             // The refusal carries no description, which leaves the edition's wording as the only
             // text for the notice.
             h.Refuse(std::string(kDocument) + "/model", host::interface_ids::kModel,
                      {failure_numbers::kNoInterface, {}});
         },
         {"1"},
         [](const EditionProfile& p) {
             return ShownEvents{DensityPrompt(p),
                                ComputeFailed(p, p.AutomationWording.InterfaceRefused)};
         },
         NothingComputed},
        {"an empty model, a positive entry",
         kNeither,
         [](FakeHost& h) { h.Answer(kDocument, members::kModels, GivesEmptyReference()); },
         {"1"},
         [](const EditionProfile& p) {
             // An empty reference is a successful answer, so it has to be noticed separately;
             // otherwise the request would go to no object at all.
             return ShownEvents{DensityPrompt(p),
                                ComputeFailed(p, p.AutomationWording.EmptyReference)};
         },
         NothingComputed},
        {"no model, zero", kNeither, ModelsFail(), {"0"}, PromptThenBadDensity, NothingComputed},
        {"the host refuses the computation",
         kNeither,
         ComputeFails(kLocked),
         {"1"},
         [](const EditionProfile& p) {
             // The notice looks the same as for a missing model, but here the failure comes from
             // the compute call itself.
             return ShownEvents{DensityPrompt(p), ComputeFailed(p, kLocked.description)};
         },
         NothingComputed},
        {"the host refuses without a word",
         kNeither,
         ComputeFails(kUndescribed),
         {"1"},
         [](const EditionProfile& p) {
             // Describe fills in the edition's words for a failure that has no description. The
             // expectation goes through it too, so the row holds for both languages.
             return ShownEvents{
                 DensityPrompt(p),
                 ComputeFailed(p, p.AutomationWording.Describe(kUndescribed).description)};
         },
         NothingComputed},
    };
    return cases;
}

class UpdateTest : public EditionTest {};

TEST_P(UpdateTest, ShowsAndComputesWhatTheSituationCallsFor) {
    // Every row gets the harness passed to the lambda, set up here before the one call under test.
    ForEachCase(*GetParam(), UpdateCases(), [](const UpdateCase& c, Harness& harness) {
        harness.assembly.AddDocument(kDocument, c.state);
        c.change(harness.host);
        harness.platform.answers = c.answers;
        harness.module.UpdateDocumentProperties(harness.host.Ref(kDocument));
        EXPECT_THAT(harness.assembly.ComputedDensities(),
                    ElementsAreArray(c.computed(harness.profile)));
        // An upper bound, not an exact count, so a path that needs no name may leave it unread. A
        // second read would cost another request to the host.
        EXPECT_LE(harness.host.Calls(kDocument, "Name"), 1)
            << "the name is read once, for the prompt or the notice";
    });
}

// The fake's own computation is replaced by a reply that looks at the raw arguments, so the
// density and the starting values are captured in locals instead of being read from the assembly.
TEST_P(UpdateTest, TheComputeRequestPassesThirteenVariablesByReference) {
    Harness harness(*GetParam());
    harness.assembly.AddDocument(kDocument, kNeither);
    bool others_fresh = false;
    double density = 0;
    harness.host.Answer(std::string(kDocument) + "/model", members::kComputeProperties,
                        [&](const Arguments& arguments) -> Outcome<Value> {
                            // Slot 0 carries the density in, although it is passed by reference
                            // like the outputs. It is copied out during the call, while the
                            // caller's variable surely exists.
                            density = *arguments[0].as<double*>();
                            // The check starts at slot 1 because slot 0 rightly holds a value
                            // other than zero.
                            others_fresh = StartsFromZero(arguments, 1);
                            // Slots 5 to 10 are the six array outputs. Filling them gives the
                            // caller something to release, without which the last expectation
                            // would prove nothing.
                            for (std::size_t slot = 5; slot < 11; ++slot) {
                                *arguments[slot].as<automation::DoubleArraySlot*>() =
                                    harness.host.NewArray();
                            }
                            return Value();
                        });
    harness.platform.answers = {"1"};
    harness.module.UpdateDocumentProperties(harness.host.Ref(kDocument));
    // The entry 1 becomes 1 * 27.68 * 1000 = 27680 in the English edition and stays 1 in the
    // other.
    EXPECT_EQ(density, IsEnglish(*GetParam()) ? 27680 : 1);
    EXPECT_TRUE(others_fresh);
    // Order and types both count: five doubles, six arrays, one double and one integer make
    // thirteen. A variable passed by value would show up under another type name.
    EXPECT_THAT(
        harness.host.CallArguments(std::string(kDocument) + "/model", "ComputePhysicalProperties"),
        ElementsAre(ElementsAre("DoubleRef", "DoubleRef", "DoubleRef", "DoubleRef", "DoubleRef",
                                "DoubleArrayRef", "DoubleArrayRef", "DoubleArrayRef",
                                "DoubleArrayRef", "DoubleArrayRef", "DoubleArrayRef", "DoubleRef",
                                "Int32Ref")));
    // The caller owns the arrays the host hands out and must have released all six by now.
    EXPECT_EQ(harness.host.HeldArrays(), 0);
}

TEST_P(UpdateTest, ComputedPropertiesAreTheOnlyQuestionWhenTheyAreHeld) {
    Harness harness(*GetParam());
    harness.assembly.AddDocument(kDocument, kBoth);
    harness.module.UpdateDocumentProperties(harness.host.Ref(kDocument));
    // Looking up the member's name is a request of its own before the call, so both are ruled out.
    EXPECT_EQ(harness.host.Count(RequestKind::Lookup, "", "GetUserPhysicalProperties"), 0);
    EXPECT_EQ(harness.host.Calls("", "GetUserPhysicalProperties"), 0);
}

TEST_P(UpdateTest, ADocumentMetAgainIsJudgedAfresh) {
    const EditionProfile& profile = *GetParam();
    Harness harness(profile);
    harness.assembly.AddDocument(kDocument, kNeither);
    // Two answers are queued although one should be used. A second prompt would then go through
    // and be seen as an extra event and an extra computation.
    harness.platform.answers = {"1", "1"};
    harness.module.UpdateDocumentProperties(harness.host.Ref(kDocument));
    harness.module.UpdateDocumentProperties(harness.host.Ref(kDocument));
    ShownEvents expected = {DensityPrompt(profile)};
    // After the first update the document holds a computed density, so the second takes the path
    // for computed properties: a notice in English, silence in the other edition.
    if (IsEnglish(profile)) expected.push_back(Informs(profile, *profile.ComputedNotice));
    EXPECT_THAT(harness.platform.Events(), ElementsAreArray(expected));
    EXPECT_EQ(harness.assembly.Computed().size(), 1u);
}

// The platform tells the separators; the entry is read by them.
TEST_P(UpdateTest, TheEntryIsReadInTheUsersNumberFormat) {
    const EditionProfile& profile = *GetParam();
    // The decimal separator comes first, then the one that groups thousands.
    const automation::NumberFormat germany{",", "."};
    const automation::NumberFormat united_states{".", ","};
    const struct {
        automation::NumberFormat format;
        const char* entry;
        // Empty when the entry must be refused, which also selects the expected events below.
        std::vector<double> english;  // the densities the host receives
        std::vector<double> german;
    } cases[] = {
        {germany, "7.850", {217288000}, {7850}},
        {germany, "0,5", {13840}, {0.5}},
        {germany, "7.85", {}, {}},
        {united_states, "7,850", {217288000}, {7850}},
        {united_states, "0,5", {}, {}},
    };
    // "7.850" in the German format is 7850, and 7850 * 27.68 * 1000 = 217288000. "7.85" is refused
    // there, because a group needs three digits after its separator; "0,5" fails in the American
    // format for the same reason.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.entry);
        Harness harness(profile);
        harness.assembly.AddDocument(kDocument, kNeither);
        harness.platform.number_format = c.format;
        harness.platform.answers = {c.entry};
        harness.module.UpdateDocumentProperties(harness.host.Ref(kDocument));
        const std::vector<double>& expected = IsEnglish(profile) ? c.english : c.german;
        EXPECT_EQ(harness.assembly.ComputedDensities(), expected);
        EXPECT_THAT(harness.platform.Events(),
                    ElementsAreArray(expected.empty() ? PromptThenBadDensity(profile)
                                                      : PromptOnly(profile)));
    }
}

// Without this line the TEST_P bodies above would have no parameter to run with. New ones in this
// suite get both editions through it.
INSTANTIATE_TEST_SUITE_P(Editions, UpdateTest, EveryEdition(), EditionName());

// The caption and text are spelled out instead of being built from the profile, so a change to the
// English wording or to the way it is joined shows up here.
TEST(Update, AComputationRefusedWithoutAWordShowsTheNumber) {
    Harness harness(edition::EnglishProfile());
    harness.assembly.AddDocument(kDocument, kNeither);
    // Unlike the row in the table, this failure is marked as reported by the host. With no
    // description to show, the notice falls back to the number, 0x80004005.
    ComputeFails({failure_numbers::kUnspecified, {}, /*reported_by_host=*/true})(harness.host);
    harness.platform.answers = {"1"};
    harness.module.UpdateDocumentProperties(harness.host.Ref(kDocument));
    EXPECT_THAT(harness.platform.Events(),
                ElementsAre(DensityPrompt(edition::EnglishProfile()),
                            ErrorNotice("Tolvane Error",
                                        "Physical properties could not be computed for file "
                                        "Bracket.par\nerror 0x80004005")));
}

}  // namespace
}  // namespace tolvane::unit
