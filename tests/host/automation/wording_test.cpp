// What the wording of failures promises, in both editions: a report that has its description
// stands as given, one of ours without a description says what went wrong, and one we cannot
// name shows its number.
#include "host/automation/wording.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "edition/edition_profile.h"
#include "host/automation/failure_numbers.h"
#include "tests/fakes/harness.h"

namespace tolvane::unit {
namespace {

using automation::Wording;

// The failure numbers of each thing that can go wrong in our own layers: the numbers of one
// thing share a wording, and no other thing has it.
const std::vector<std::vector<std::int32_t>>& WhatCanGoWrong() {
    // Built on the first call and shared by the tests through a reference. No inner list may be
    // empty, because the tests take its front() as the representative whose wording the others
    // must match. A number put into two lists would fail the check for distinct texts.
    static const std::vector<std::vector<std::int32_t>> all = {
        {failure_numbers::kNotRunning, failure_numbers::kInvalidClassName},
        {failure_numbers::kEmptyReference},
        {failure_numbers::kMemberNotFound, failure_numbers::kUnknownName},
        {failure_numbers::kNoInterface},
        {failure_numbers::kOverflow},
        {failure_numbers::kTypeMismatch},
        {failure_numbers::kServerUnavailable, failure_numbers::kCallFailed,
         failure_numbers::kDisconnected},
    };
    return all;
}

// A plain, case-sensitive search: "0x8002000E" is found only if the wording writes its hexadecimal
// digits in upper case.
bool Shows(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
}

class WordingTest : public EditionTest {
protected:
    const Wording& EditionWording() const { return GetParam()->AutomationWording; }
};

TEST_P(WordingTest, AReportWithItsDescriptionOrFromTheHostStandsAsGiven) {
    // The cases cover the two reasons for leaving a report alone: it has a description, or the
    // host reported it. The second case is the telling one: kNoInterface has a wording of our own,
    // yet a silent report of the host's must stay empty.
    const Failure given[] = {
        {failure_numbers::kException, {}, /*reported_by_host=*/true},
        {failure_numbers::kNoInterface, {}, /*reported_by_host=*/true},
        {failure_numbers::kNoInterface, "The file is read-only.", /*reported_by_host=*/true},
        {failure_numbers::kNoInterface, "The file is read-only.", /*reported_by_host=*/false},
    };
    for (const Failure& failure : given) {
        SCOPED_TRACE(failure.description + (failure.reported_by_host ? " (host)" : " (ours)"));
        const Failure described = EditionWording().Describe(failure);
        EXPECT_EQ(described.number, failure.number);
        EXPECT_EQ(described.description, failure.description);
        EXPECT_EQ(described.reported_by_host, failure.reported_by_host);
    }
}

TEST_P(WordingTest, OurOwnFailureIsWordedByWhatWentWrong) {
    std::set<std::string> wordings;
    for (const std::vector<std::int32_t>& numbers : WhatCanGoWrong()) {
        // Only the number is given, so the failure counts as ours: reported_by_host keeps its
        // default, which the last check of the inner loop expects to be false.
        const std::string text = EditionWording().Describe({numbers.front(), {}}).description;
        SCOPED_TRACE(text);
        EXPECT_FALSE(text.empty());
        EXPECT_FALSE(Shows(text, "0x")) << "named, not numbered";
        EXPECT_TRUE(wordings.insert(text).second) << "worded like another fault";
        // Goes over the front number again together with the rest. Each must give the same text
        // and keep its own number, so kCallFailed reads like kServerUnavailable but still reports
        // kCallFailed.
        for (const std::int32_t number : numbers) {
            const Failure described = EditionWording().Describe({number, {}});
            EXPECT_EQ(described.number, number);
            EXPECT_EQ(described.description, text);
            EXPECT_FALSE(described.reported_by_host);
        }
    }
}

TEST_P(WordingTest, AFailureWeCannotNameShowsItsNumberInHexadecimal) {
    // The last two cases pin the format: -1 is shown as its 32 bits, 0xFFFFFFFF, with no minus
    // sign, and 1 is padded to eight digits.
    const std::pair<std::int32_t, const char*> cases[] = {
        {failure_numbers::kUnspecified, "0x80004005"},
        {failure_numbers::kException, "0x80020009"},
        {failure_numbers::kBadParameterCount, "0x8002000E"},
        {-1, "0xFFFFFFFF"},
        {1, "0x00000001"},
    };
    std::set<std::string> frames;
    for (const auto& [number, hexadecimal] : cases) {
        std::string text = EditionWording().Describe({number, {}}).description;
        SCOPED_TRACE(text);
        // Must stop the test on a miss: replace() below takes its position from find(), and npos
        // would make it throw.
        ASSERT_TRUE(Shows(text, hexadecimal));
        EXPECT_FALSE(Shows(text, "%s"));
        // Ten characters are "0x" and eight digits. With the number swapped for "#", an English
        // text ending in "error 0x80004005." ends in "error #.", and the other cases must come to
        // the same text to leave a single entry in the set.
        frames.insert(text.replace(text.find(hexadecimal), 10, "#"));
    }
    EXPECT_EQ(frames.size(), 1u) << "one wording around every number";
}

TEST_P(WordingTest, DescriptionOrNumberShowsTheNumberOnlyWhereTheDescriptionIsEmpty) {
    // Describe leaves a silent host report empty; DescriptionOrNumber is the call that still
    // yields something to show for it, here the number of kException.
    const std::string silent = EditionWording().DescriptionOrNumber(
        {failure_numbers::kException, {}, /*reported_by_host=*/true});
    EXPECT_TRUE(Shows(silent, "0x80020009")) << silent;
    EXPECT_FALSE(Shows(silent, "%s")) << silent;
    EXPECT_EQ(EditionWording().DescriptionOrNumber({failure_numbers::kException, "Locked.", true}),
              "Locked.");
    // Describe has already given this failure its wording, so the description is no longer empty
    // and comes back unchanged instead of the number.
    const Failure ours = EditionWording().Describe({failure_numbers::kNoInterface, {}});
    EXPECT_EQ(EditionWording().DescriptionOrNumber(ours), ours.description);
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

// A refused or missing argument the host named is named by its place in the call; without
// one, the failure reads as before, and a report of the host's own stands as given.
TEST(Wording, AnArgumentInErrorIsNamed) {
    struct Case {
        std::int32_t number;
        std::uint32_t argument;
        bool reported_by_host;
        const char* english;
        const char* german;
    };
    // Arguments count from 1, and 0 means that none was named. Without one the two numbers part
    // ways: kTypeMismatch has a general wording to return to, while kParameterNotFound has none
    // and shows 0x80020004. The last case names argument 2 but comes from the host, so its empty
    // description stays empty.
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
    // Starts with a number that has no name, so the sentence around the number is compared too.
    // One number per list is enough, as OurOwnFailureIsWordedByWhatWentWrong checks that the
    // others in the list read the same.
    std::vector<Failure> failures = {{failure_numbers::kUnspecified, {}}};
    for (const std::vector<std::int32_t>& numbers : WhatCanGoWrong()) {
        failures.push_back({numbers.front(), {}});
    }
    for (const Failure& failure : failures) {
        SCOPED_TRACE(failure.number);
        EXPECT_NE(english.Describe(failure).description, german.Describe(failure).description);
    }
    const Failure silent{failure_numbers::kException, {}, /*reported_by_host=*/true};
    EXPECT_NE(english.DescriptionOrNumber(silent), german.DescriptionOrNumber(silent));
}

}  // namespace
}  // namespace tolvane::unit
