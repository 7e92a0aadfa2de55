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

class WordingTest : public ::testing::TestWithParam<const edition::EditionProfile*> {
protected:
    const Wording& EditionWording() const { return GetParam()->AutomationWording; }
};

TEST_P(WordingTest, EachOwnFailureHasItsText) {
    const std::pair<std::int32_t, std::string Wording::*> cases[] = {
        {failure_numbers::kNotRunning, &Wording::not_running},
        {failure_numbers::kInvalidClassName, &Wording::not_running},
        {failure_numbers::kEmptyReference, &Wording::empty_reference},
        {failure_numbers::kMemberNotFound, &Wording::missing_member},
        {failure_numbers::kUnknownName, &Wording::missing_member},
        {failure_numbers::kNoInterface, &Wording::interface_refused},
        {failure_numbers::kOverflow, &Wording::out_of_range},
        {failure_numbers::kTypeMismatch, &Wording::type_mismatch},
    };
    for (const auto& [number, field] : cases) {
        SCOPED_TRACE(number);
        const std::string& text = EditionWording().*field;
        EXPECT_FALSE(text.empty());
        const automation::Failure described = EditionWording().Describe({number, {}});
        EXPECT_EQ(described.number, number);
        EXPECT_EQ(described.description, text);
    }
}

TEST_P(WordingTest, OtherFailuresNameTheirNumber) {
    const std::string text =
        EditionWording().Describe({failure_numbers::kUnspecified, {}}).description;
    EXPECT_NE(text.find("0x80004005"), std::string::npos) << text;
    EXPECT_EQ(text.find("%s"), std::string::npos) << text;
}

TEST_P(WordingTest, TheHostsOwnDescriptionIsKept) {
    const automation::Failure described =
        EditionWording().Describe({failure_numbers::kNoInterface, "The file is read-only."});
    EXPECT_EQ(described.description, "The file is read-only.");
    const automation::Failure silent =
        EditionWording().Describe({failure_numbers::kException, {}, /*reported_by_host=*/true});
    EXPECT_EQ(silent.description, "");
}

TEST_P(WordingTest, OnlyTheNoticesOfAFailedStepMayShowTheNumberInstead) {
    const automation::Failure silent{failure_numbers::kException, {}, true};
    const std::string text = EditionWording().DescriptionOrNumber(silent);
    EXPECT_NE(text.find("0x80020009"), std::string::npos) << text;
    EXPECT_EQ(EditionWording().DescriptionOrNumber({failure_numbers::kException, "Locked.", true}),
              "Locked.");
}

INSTANTIATE_TEST_SUITE_P(Editions, WordingTest, EveryEdition(), EditionName());

TEST(Wording, AHostThatHasGoneIsNamed) {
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

TEST(Wording, TheEditionsSpeakTheirOwnLanguage) {
    const Wording& english = edition::EnglishProfile().AutomationWording;
    const Wording& german = edition::GermanProfile().AutomationWording;
    for (const auto field :
         {&Wording::not_running, &Wording::empty_reference, &Wording::missing_member,
          &Wording::interface_refused, &Wording::out_of_range, &Wording::type_mismatch,
          &Wording::unreachable, &Wording::host_failed, &Wording::failure_number}) {
        EXPECT_NE(english.*field, german.*field);
    }
}

}  // namespace
}  // namespace tolvane::unit
