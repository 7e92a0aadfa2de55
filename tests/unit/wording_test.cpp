// How the automation layer words the failures it finds itself, in both editions.
#include "host/automation/wording.h"

#include <gtest/gtest.h>

#include <string>

#include "edition/edition_profile.h"
#include "tests/unit/harness.h"

namespace tolvane::unit {
namespace {

using automation::Wording;
namespace failure_numbers = automation::failure_numbers;

// These tests need only the edition's texts, so they work on the profile directly, without the
// harness and its fake host.
class WordingTest : public ::testing::TestWithParam<const edition::EditionProfile*> {
protected:
    const Wording& wording() const { return GetParam()->AutomationWording; }
};

TEST_P(WordingTest, EachOwnFailureHasItsText) {
    // Pointers to members name the text without naming an edition, so the same table serves both.
    // Different numbers may share a text: an unknown class name reads like a host that is not
    // running, and an unknown name like a missing member.
    const std::pair<std::int32_t, std::string Wording::*> cases[] = {
        {failure_numbers::kNotRunning, &Wording::NotRunning},
        {failure_numbers::kInvalidClassName, &Wording::NotRunning},
        {failure_numbers::kEmptyReference, &Wording::EmptyReference},
        {failure_numbers::kMemberNotFound, &Wording::MissingMember},
        {failure_numbers::kUnknownName, &Wording::MissingMember},
        {failure_numbers::kNoInterface, &Wording::InterfaceRefused},
        {failure_numbers::kOverflow, &Wording::OutOfRange},
        {failure_numbers::kTypeMismatch, &Wording::TypeMismatch},
    };
    for (const auto& [number, field] : cases) {
        SCOPED_TRACE(number);
        const std::string& text = wording().*field;
        // Checked first, because an empty text would otherwise match an empty description and pass
        // unnoticed.
        EXPECT_FALSE(text.empty());
        const automation::Failure described = wording().Describe({number, {}});
        EXPECT_EQ(described.number, number);
        EXPECT_EQ(described.description, text);
    }
}

TEST_P(WordingTest, OtherFailuresNameTheirNumber) {
    // This number has no text of its own, so it falls to the general sentence, which carries the
    // number in hexadecimal.
    const std::string text = wording().Describe({failure_numbers::kUnspecified, {}}).description;
    EXPECT_NE(text.find("0x80004005"), std::string::npos) << text;
    // The general sentence is a template. A "%s" still in the result would mean the number was not
    // put in its place.
    EXPECT_EQ(text.find("%s"), std::string::npos) << text;
}

TEST_P(WordingTest, TheHostsOwnDescriptionIsKept) {
    // This number does have a text of its own, as the table above shows, but a description that is
    // already there takes precedence.
    const automation::Failure described =
        wording().Describe({failure_numbers::kNoInterface, "The file is read-only."});
    EXPECT_EQ(described.description, "The file is read-only.");
    // A host that reported a failure without a description keeps its silence. The flag alone makes
    // the difference: without it, an empty description is filled in.
    const automation::Failure silent =
        wording().Describe({failure_numbers::kException, {}, /*reported_by_host=*/true});
    EXPECT_EQ(silent.description, "");
}

TEST_P(WordingTest, OnlyTheNoticesOfAFailedStepMayShowTheNumberInstead) {
    const automation::Failure silent{failure_numbers::kException, {}, true};
    // Describe leaves this same failure empty. DescriptionOrNumber gives the number in that case,
    // and the host's words whenever there are any.
    const std::string text = wording().DescriptionOrNumber(silent);
    EXPECT_NE(text.find("0x80020009"), std::string::npos) << text;
    EXPECT_EQ(wording().DescriptionOrNumber({failure_numbers::kException, "Locked.", true}),
              "Locked.");
}

INSTANTIATE_TEST_SUITE_P(Editions, WordingTest, BothEditions(), EditionName());

TEST(Wording, AHostThatHasGoneIsNamed) {
    // The three numbers differ in how the connection was lost but share one text. The sentences
    // are spelled out in each language, so this test does not run by edition.
    const std::int32_t gone[] = {failure_numbers::kServerUnavailable, failure_numbers::kCallFailed,
                                 failure_numbers::kDisconnected};
    for (const std::int32_t number : gone) {
        SCOPED_TRACE(number);
        EXPECT_EQ(edition::EnglishProfile().AutomationWording.Describe({number, {}}).description,
                  "Solid Edge is no longer reachable.");
        EXPECT_EQ(edition::GermanProfile().AutomationWording.Describe({number, {}}).description,
                  "Solid Edge ist nicht mehr erreichbar.");
    }
}

// A refused or missing argument the host named is named by its place in the call; without
// one, the failure reads as before, and a report of the host's own stands as given.
TEST(Wording, AnArgumentInErrorIsNamed) {
    struct Case {
        std::int32_t number;
        // Places are counted from 1; 0 means that no argument was named.
        std::uint32_t argument;
        bool reported_by_host;
        const char* english;
        const char* german;
    };
    // Without a place, a type mismatch falls back to its plain text, while a missing parameter has
    // none and gets the general sentence with its number. In the last row the host reported the
    // failure itself, so the description stays empty although argument 2 is named.
    const Case cases[] = {
        {failure_numbers::kTypeMismatch, 1, false, "Argument 1 has the wrong type.",
         "Argument 1 hat den falschen Typ."},
        {failure_numbers::kParameterNotFound, 12, false, "Argument 12 is missing.",
         "Argument 12 fehlt."},
        {failure_numbers::kTypeMismatch, 0, false, "The value has the wrong type.",
         "Der Wert hat den falschen Typ."},
        {failure_numbers::kParameterNotFound, 0, false,
         "The host call failed with error 0x80020004.",
         "Der Aufruf an die Anwendung ist mit Fehler 0x80020004 fehlgeschlagen."},
        {failure_numbers::kTypeMismatch, 2, true, "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.english);
        automation::Failure failure{c.number, {}, c.reported_by_host};
        failure.argument = c.argument;
        EXPECT_EQ(edition::EnglishProfile().AutomationWording.Describe(failure).description,
                  c.english);
        EXPECT_EQ(edition::GermanProfile().AutomationWording.Describe(failure).description,
                  c.german);
    }
}

TEST(Wording, TheEditionsSpeakTheirOwnLanguage) {
    const Wording& english = edition::EnglishProfile().AutomationWording;
    const Wording& german = edition::GermanProfile().AutomationWording;
    // Templates with a place to fill are compared as they stand, before any number is put in.
    for (const auto field :
         {&Wording::NotRunning, &Wording::EmptyReference, &Wording::MissingMember,
          &Wording::InterfaceRefused, &Wording::OutOfRange, &Wording::TypeMismatch,
          &Wording::ArgumentTypeMismatch, &Wording::ArgumentMissing, &Wording::Unreachable,
          &Wording::HostFailed, &Wording::FailureNumber}) {
        // Equal texts mean one was copied without being translated, or that both were left empty.
        EXPECT_NE(english.*field, german.*field);
    }
}

}  // namespace
}  // namespace tolvane::unit
