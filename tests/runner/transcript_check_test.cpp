// Comparing a run's events with the expected ones.
#include "runner/transcript_check.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using nlohmann::json;
using tolvane::runner::FirstDifference;

// Each event is an object with a single key naming its kind; a transcript is an array of such
// objects, and their order counts.
const json kPrompt = {{"prompt", {{"caption", "c"}, {"text", "t"}, {"answer", "1"}}}};
// The density is stored as an integer here, so a transcript that carries 27680.0 differs from it
// in JSON number type but not in value.
const json kCompute = {{"compute", {{"document", "Bolt.par"}, {"density", 27680}}}};
const json kComplete = {
    {"notice",
     {{"kind", "information"}, {"caption", "Tolvane"}, {"text", "Tolvane is complete."}}}};

TEST(FirstDifference, NoneForTheSameEventsWithNumbersComparedByValue) {
    const json got = {
        kPrompt, {{"compute", {{"document", "Bolt.par"}, {"density", 27680.0}}}}, kComplete};
    EXPECT_EQ(FirstDifference(json::array({kPrompt, kCompute, kComplete}), got), std::nullopt);
    // Two empty lists agree, so a run that expects nothing and does nothing is not reported as
    // having ended early.
    EXPECT_EQ(FirstDifference(json::array(), json::array()), std::nullopt);
}

TEST(FirstDifference, DoublesAgreeToTheLastBit) {
    // Builds a one-event transcript in which only the density varies, so any difference found
    // below comes from that number.
    const auto compute = [](double density) {
        return json::array({{{"compute", {{"document", "Huge.par"}, {"density", density}}}}});
    };
    const double read = 1.7715199999999999e308;
    EXPECT_EQ(FirstDifference(compute(read), compute(read)), std::nullopt);
    // std::nextafter gives the neighbouring double towards zero. A comparison with a relative
    // tolerance would take the two for equal.
    EXPECT_NE(FirstDifference(compute(read), compute(std::nextafter(read, 0.0))), std::nullopt);
    // This pair is the opposite trap: an absolute tolerance would take 1e-300 for zero.
    EXPECT_NE(FirstDifference(compute(0.0), compute(1e-300)), std::nullopt);
}

TEST(FirstDifference, NamesTheFirstDifferingEventWithBothSides) {
    const json other_density = {{"compute", {{"document", "Bolt.par"}, {"density", 27680.5}}}};
    struct Case {
        json expected;
        json got;
        std::string description;
    };
    // Events are counted from 1, the total is that of the expected list, and lists are compared
    // position by position without realigning. In the first case event 2 differs and event 3 is
    // missing, yet only event 2 is named. In the third, the expected notice does occur in second
    // place, but event 1 is still the difference. In the last, the event number exceeds the total
    // because the run went on too long.
    const Case cases[] = {
        {json::array({kPrompt, kCompute, kComplete}), json::array({kPrompt, other_density}),
         "event 2 (of 3 expected): expected " + kCompute.dump() + ", got " + other_density.dump()},
        {json::array({kPrompt, kCompute}), json::array({kPrompt}),
         "event 2 (of 2 expected): expected " + kCompute.dump() +
             ", got no further event (the run ended there)"},
        {json::array({kComplete}), json::array({kPrompt, kComplete}),
         "event 1 (of 1 expected): expected " + kComplete.dump() + ", got " + kPrompt.dump()},
        {json::array({kComplete}), json::array({kComplete, kComplete}),
         "event 2 (of 1 expected): expected no further event, got " + kComplete.dump()},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(FirstDifference(c.expected, c.got), c.description);
    }
}

TEST(FirstDifference, ShowsTextsAsUtf8) {
    const json german = {
        {"notice", {{"kind", "error"}, {"caption", "Error"}, {"text", "Einträge"}}}};
    const auto difference = FirstDifference(json::array({german}), json::array());
    ASSERT_TRUE(difference.has_value());
    EXPECT_NE(difference->find("Einträge"), std::string::npos) << *difference;

    // An answer typed at a terminal that is not UTF-8.
    const json typed = {{"prompt", {{"caption", "c"}, {"text", "t"}, {"answer", "2\xE9"}}}};
    const auto shown = FirstDifference(json::array({german}), json::array({typed}));
    ASSERT_TRUE(shown.has_value());
    // The lone byte E9 is not valid UTF-8, and nlohmann's default dump throws on such a string.
    // The description must instead show U+FFFD, the bytes EF BF BD, in its place.
    EXPECT_NE(shown->find("\"answer\":\"2\xEF\xBF\xBD\""), std::string::npos) << *shown;
}

}  // namespace
