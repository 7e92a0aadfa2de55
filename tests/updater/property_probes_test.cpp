// The probes of a document's physical properties: what they ask the host, with which
// arguments, and what they answer on every path.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>

#include "host/interface_ids.h"
#include "tests/fakes/harness.h"

namespace tolvane::unit {
namespace {

// Its description is never compared, since the probes answer with a plain bool and show nothing.
const Failure kRefused{static_cast<std::int32_t>(0x80040021), "The model is not available."};

// Succeeds without writing anything, and notes whether every variable started from zero.
Reply NotesFreshness(bool& fresh) {
    // The reply keeps a reference to the flag, so the flag must outlive every call that the reply
    // answers.
    return [&fresh](const Arguments& arguments) -> Outcome<Value> {
        fresh = StartsFromZero(arguments);
        return Value();
    };
}

// The harness is built from the test's parameter, and the two probe helpers take a new reference
// to "D.par" for each question.
class ProbeTest : public EditionTest {
protected:
    ProbeTest() : harness_(*GetParam()) {}

    // Adding the same name again gives the document its new state, which lets one test go through
    // several states.
    DocumentState& Add(DocumentState state) {
        return harness_.assembly.AddDocument("D.par", state);
    }
    bool Computed() { return harness_.module.HasComputedProperties(Host().Ref("D.par")); }
    bool User() { return harness_.module.HasUserProperties(Host().Ref("D.par")); }

    FakeHost& Host() { return harness_.host; }

    Harness harness_;
};

TEST_P(ProbeTest, ComputedPropertiesAreAStoredDensityOtherThanZero) {
    // Negative zero equals zero, and NaN needs care because NaN != 0 is true in C++. No tolerance
    // or sign check applies: 1e-300 and -1 both count as stored.
    const std::pair<double, bool> cases[] = {
        {0.0, false},   {-0.0, false}, {std::numeric_limits<double>::quiet_NaN(), false},
        {7850.0, true}, {-1.0, true},  {1e-300, true},
    };
    for (const auto& [density, expected] : cases) {
        SCOPED_TRACE(density);
        Add({1, density, false});
        EXPECT_EQ(Computed(), expected);
        ExpectNothingHeld(Host());
    }
}

// Each probe finds the model, then makes its one reading with fresh variables, each by
// reference: thirteen of the model, or nine of the document.
TEST_P(ProbeTest, EachReadingTakesFreshVariablesByReference) {
    const struct {
        const char* name;
        DocumentState state;
        // Places the reply where the reading takes place: on the model for stored properties, on
        // the document for user-defined ones.
        std::function<void(FakeHost&, Reply)> answer_reading;
        std::function<bool(Harness&)> probe;
        // The same untouched outputs mean opposite things: a stored density of zero is no density,
        // while a user reading counts as soon as it succeeds.
        bool answer;  // when the reading writes nothing
        Names reading;
    } cases[] = {
        {"stored properties",
         {1, 0, false},
         [](FakeHost& h, Reply reply) {
             // This reading starts with the integer, so the density is in slot 1 here, not in slot
             // 0 as in the compute request.
             h.Answer("D.par/model", members::kReadStoredProperties, std::move(reply));
         },
         [](Harness& h) { return h.module.HasComputedProperties(h.host.Ref("D.par")); },
         false,
         {"D.par/model call GetPhysicalProperties (Int32Ref, DoubleRef, DoubleRef, DoubleRef, "
          "DoubleRef, DoubleRef, DoubleArrayRef, DoubleArrayRef, DoubleArrayRef, DoubleArrayRef, "
          "DoubleArrayRef, DoubleArrayRef, DoubleRef)"}},
        {"user properties",
         {1, 0, true},
         [](FakeHost& h, Reply reply) {
             h.Answer("D.par", members::kGetUserPhysicalProperties, std::move(reply));
         },
         [](Harness& h) { return h.module.HasUserProperties(h.host.Ref("D.par")); },
         true,
         {"D.par id GetUserPhysicalProperties",
          "D.par call GetUserPhysicalProperties (DoubleRef, DoubleRef, DoubleRef, DoubleArrayRef, "
          "DoubleArrayRef, DoubleArrayRef, DoubleArrayRef, DoubleArrayRef, DoubleArrayRef)"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Harness fresh(*GetParam());
        fresh.assembly.AddDocument("D.par", c.state);
        // Starts as false, so the later expectation also proves that the reading was made at all.
        bool fresh_variables = false;
        c.answer_reading(fresh.host, NotesFreshness(fresh_variables));
        EXPECT_EQ(c.probe(fresh), c.answer);
        EXPECT_TRUE(fresh_variables);
        // Both probes go through the first model, even the one that then reads from the document.
        // The log is compared whole and in order, so one extra request fails the test.
        Names log = {"D.par id Models", "D.par call Models (Int16 1)", "D.par/model as Model"};
        log.insert(log.end(), c.reading.begin(), c.reading.end());
        EXPECT_THAT(fresh.host.Log(), ElementsAreArray(log));
    }
}

TEST_P(ProbeTest, AFailedReadingIsJudgedByWhatTheHostWroteBeforeFailing) {
    Add({1, 0, false});
    // Nothing was written before this failure, so the density keeps its initial zero and the
    // answer is false.
    Host().Answer("D.par/model", members::kReadStoredProperties, Fails(kRefused));
    EXPECT_FALSE(Computed());

    // The host writes a density and an array and then fails. The probe looks at the density, not
    // at the outcome, and must still release the array it was given.
    Host().Answer("D.par/model", members::kReadStoredProperties,
                  [this](const Arguments& arguments) -> Outcome<Value> {
                      *arguments[1].as<double*>() = 7850;
                      *arguments[6].as<automation::DoubleArraySlot*>() = Host().NewArray();
                      return kRefused;
                  });
    EXPECT_TRUE(Computed());
    ExpectNothingHeld(Host());
}

// The opposite rule to the stored properties: the outcome decides and the values are ignored.
TEST_P(ProbeTest, UserPropertiesAreASuccessfulReadingWhateverItGives) {
    Add({1, 0, true});
    EXPECT_TRUE(User()) << "the host filled every output";
    Host().Answer("D.par", members::kGetUserPhysicalProperties, GivesNothing());
    EXPECT_TRUE(User()) << "the host left every output at zero";
    Host().Answer("D.par", members::kGetUserPhysicalProperties, Fails(kRefused));
    EXPECT_FALSE(User());
    ExpectNothingHeld(Host());
}

TEST_P(ProbeTest, WithoutAModelBothAnswerFalseAndReadNothing) {
    // The document below holds both kinds, so an answer of false can come only from the fault.
    const std::pair<const char*, HostChange> cases[] = {
        {"Models fails", [](FakeHost& h) { h.Answer("D.par", members::kModels, Fails(kRefused)); }},
        {"Models gives an empty reference",
         [](FakeHost& h) { h.Answer("D.par", members::kModels, GivesEmptyReference()); }},
        {"the model refuses its interface",
         [](FakeHost& h) { h.Refuse("D.par/model", host::interface_ids::kModel, kRefused); }},
    };
    for (const auto& [name, fault] : cases) {
        SCOPED_TRACE(name);
        // A new harness for each fault keeps one fault from hiding the next.
        Harness fresh(*GetParam());
        fresh.assembly.AddDocument("D.par", {1, 7850, true});
        fault(fresh.host);
        EXPECT_FALSE(fresh.module.HasComputedProperties(fresh.host.Ref("D.par")));
        EXPECT_FALSE(fresh.module.HasUserProperties(fresh.host.Ref("D.par")));
        EXPECT_EQ(fresh.host.Calls("", "GetPhysicalProperties"), 0);
        EXPECT_EQ(fresh.host.Calls("", "GetUserPhysicalProperties"), 0);
        // When the interface is refused, Models has already handed out a reference, and it must be
        // released on this path too.
        EXPECT_EQ(fresh.host.HeldReferences(), 0);
    }
}

TEST_P(ProbeTest, AnEmptyDocumentReferenceHasNoProperties) {
    EXPECT_FALSE(harness_.module.HasComputedProperties(ObjectRef{}));
    EXPECT_FALSE(harness_.module.HasUserProperties(ObjectRef{}));
    // The empty reference is noticed before any request goes out.
    EXPECT_THAT(Host().Log(), IsEmpty());
}

// The probes are independent of each other; giving computed properties priority is left to the
// update.
TEST_P(ProbeTest, ADocumentWithBothKindsAnswersTrueToEach) {
    Add({1, 7850, true});
    EXPECT_TRUE(Computed());
    EXPECT_TRUE(User());
    ExpectNothingHeld(Host());
}

// Runs the suite once for each edition, though the expected answers do not depend on it.
INSTANTIATE_TEST_SUITE_P(Editions, ProbeTest, EveryEdition(), EditionName());

}  // namespace
}  // namespace tolvane::unit
