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
    const Wording& wording() const { return GetParam()->AutomationWording; }
};

TEST_P(WordingTest, EachOwnFailureHasItsText) {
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
        EXPECT_FALSE(text.empty());
        const automation::Failure described = wording().Describe({number, {}});
        EXPECT_EQ(described.number, number);
        EXPECT_EQ(described.description, text);
    }
}

TEST_P(WordingTest, OtherFailuresNameTheirNumber) {
    const std::string text = wording().Describe({failure_numbers::kUnspecified, {}}).description;
    EXPECT_NE(text.find("0x80004005"), std::string::npos) << text;
    EXPECT_EQ(text.find("%s"), std::string::npos) << text;
}

TEST_P(WordingTest, TheHostsOwnDescriptionIsKept) {
    const automation::Failure described =
        wording().Describe({failure_numbers::kNoInterface, "The file is read-only."});
    EXPECT_EQ(described.description, "The file is read-only.");
}

INSTANTIATE_TEST_SUITE_P(Editions, WordingTest, BothEditions(), EditionName());

TEST(Wording, TheEditionsSpeakTheirOwnLanguage) {
    const Wording& english = edition::EnglishProfile().AutomationWording;
    const Wording& german = edition::GermanProfile().AutomationWording;
    for (const auto field : {&Wording::NotRunning, &Wording::EmptyReference,
                             &Wording::MissingMember, &Wording::InterfaceRefused,
                             &Wording::OutOfRange, &Wording::TypeMismatch, &Wording::HostFailed}) {
        EXPECT_NE(english.*field, german.*field);
    }
}

}  // namespace
}  // namespace tolvane::unit
