// Raw answers: read field by field for hostsim to serve, refused with one line where they
// cannot be served or are malformed, and handed to the serving side once for the call they
// catch, which then does none of its own work.
#include "sim/raw_answer.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/sim/sim_rig.h"

namespace tolvane::sim::testing {
namespace {

// Just enough of a tree to reach a model: one part, at path "1".
const nlohmann::json kDocuments = R"({
  "Top.asm": {"kind": 3, "occurrences": [{"document": "Bolt.par"}]},
  "Bolt.par": {"kind": 1}
})"_json;

// The braces around the fault make a list of one, so refusals speak of it as "fault 1".
nlohmann::json HostWithFault(const nlohmann::json& fault) {
    return {{"active", "Top.asm"}, {"documents", kDocuments}, {"faults", {fault}}};
}

// The raw answer of the one fault, as the served host reads it.
RawAnswer ReadOne(const char* raw) {
    // The scenario is accepted only because the rig is told that raw answers are served; without
    // that argument the host refuses it.
    SimRig rig(
        HostWithFault({{"operation", "ComputeProperties"}, {"raw", nlohmann::json::parse(raw)}}),
        RawAnswers::Served);
    PropertyArguments computed;
    computed.doubles[0] = 1;
    EXPECT_TRUE(rig.link.ComputeProperties(rig.ModelAt("1"), computed.Computed()));
    // The answer can be taken only after the call it catches, so the computation has to come
    // first. The call itself reports success in process.
    const RawAnswer* answer = rig.host.TakeRawAnswer();
    // A fatal assertion cannot be used in a function that returns a value, so the failure is
    // recorded and an empty answer goes back.
    if (answer == nullptr) {
        ADD_FAILURE() << "no raw answer for the caught call";
        return {};
    }
    // Returned as a copy, because the rig and its host end with this function.
    return *answer;
}

TEST(RawAnswers, AreReadFieldByField) {
    // Covers the forms a raw value can take: a reference to another value, arrays with and without
    // elements, text given as a string, as code units or as a repeat, and a number beyond the
    // signed 64-bit range.
    const RawAnswer answer = ReadOne(R"({
      "result": {"vt": "BYREF|VARIANT", "value": {"vt": 3, "value": 3}},
      "writes": [
        {"position": 6, "value": {"vt": "BYREF|ARRAY|I4", "bounds": [[0, 500000]]}},
        {"position": 2, "value": {"vt": "ARRAY|BSTR", "bounds": [[1, 2], [-3, 4]],
                                  "elements": ["Ecke", [80, 55296]]}},
        {"position": 13, "value": {"vt": "UI8", "value": 18446744073709551615}}
      ],
      "exception": {"scode": 2147942405, "wcode": 1001,
                    "description": {"repeat": "Lager ", "times": 3}, "deferred_fill_in": true}
    })");
    // Type names joined by a bar are combined bit by bit: BYREF is 0x4000 and VARIANT is 12, which
    // gives 0x400C.
    EXPECT_EQ(answer.result.type, 0x400C);
    ASSERT_TRUE(answer.result.pointee);
    EXPECT_EQ(answer.result.pointee->type, 3);
    EXPECT_EQ(answer.result.pointee->number, RawNumber(std::int64_t{3}));

    ASSERT_EQ(answer.writes.size(), 3u);
    EXPECT_EQ(answer.writes[0].position, 6u);
    // BYREF 0x4000, ARRAY 0x2000 and I4, which is 3.
    EXPECT_EQ(answer.writes[0].value.type, 0x6003);
    ASSERT_EQ(answer.writes[0].value.bounds.size(), 1u);
    EXPECT_EQ(answer.writes[0].value.bounds[0].count, 500000u);
    // Elements that were not written stay absent; the reader does not fill in 500000 of them.
    EXPECT_TRUE(answer.writes[0].value.elements.empty());
    const RawValue& texts = answer.writes[1].value;
    EXPECT_EQ(texts.type, 0x2008);
    ASSERT_EQ(texts.bounds.size(), 2u);
    // A bound is a lower index and a count, not a lower and an upper index: [-3, 4] covers -3 to
    // 0.
    EXPECT_EQ(texts.bounds[1].lower, -3);
    EXPECT_EQ(texts.bounds[1].count, 4u);
    // The bounds allow 2 times 4 elements and only two are given, so a partly filled array is
    // accepted.
    ASSERT_EQ(texts.elements.size(), 2u);
    EXPECT_EQ(texts.elements[0], RawElement(RawText(std::string("Ecke"))));
    // 55296 is 0xD800, half of a surrogate pair and not valid text by itself. Code units must be
    // kept as numbers, since a conversion through UTF-8 could not carry it.
    EXPECT_EQ(texts.elements[1], RawElement(RawText(std::u16string{80, 0xD800})));
    // The largest unsigned 64-bit number has no signed form, so it must be held as unsigned, while
    // the 3 above is held as signed.
    EXPECT_EQ(answer.writes[2].value.number, RawNumber(std::uint64_t{18446744073709551615u}));

    ASSERT_TRUE(answer.exception);
    // 2147942405 is 0x80070005. The scenario may write the code as an unsigned number, and the
    // same 32 bits are kept as a signed one.
    EXPECT_EQ(answer.exception->scode, static_cast<std::int32_t>(0x80070005));
    EXPECT_EQ(answer.exception->wcode, 1001);
    EXPECT_EQ(answer.exception->description, RawText(std::string("Lager Lager Lager ")));
    // A field the scenario leaves out stays absent and is not turned into an empty text.
    EXPECT_FALSE(answer.exception->source);
    EXPECT_TRUE(answer.exception->deferred_fill_in);
}

// The call a raw answer catches does nothing of its own: the served side answers it.
TEST(RawAnswers, AreHandedOnceAndTheCallDoesNoWorkOfItsOwn) {
    SimRig rig(
        HostWithFault({{"operation", "ComputeProperties"}, {"raw", nlohmann::json::object()}}),
        RawAnswers::Served);
    PropertyArguments computed;
    computed.doubles[0] = 27680;
    ASSERT_TRUE(rig.link.ComputeProperties(rig.ModelAt("1"), computed.Computed()));
    // Taking the answer also clears it, so the second take gets nothing. Otherwise a later call
    // could be given an answer meant for this one.
    EXPECT_NE(rig.host.TakeRawAnswer(), nullptr);
    EXPECT_EQ(rig.host.TakeRawAnswer(), nullptr);
    EXPECT_TRUE(rig.transcript.Events().empty()) << "nothing was computed";
    for (const auto& slot : computed.arrays) EXPECT_FALSE(slot);
    // The model was a temporary and no arrays were handed out, so the caught call leaves nothing
    // to release.
    EXPECT_EQ(rig.host.HeldReferences(), 0u);
}

TEST(RawAnswers, ThatCannotBeServedAreRefusedWithOneLine) {
    struct Case {
        const char* fault;
        // Fragments the refusal must contain, so that its reader is led to the faulty field. The
        // full wording is left free.
        std::vector<const char*> names;
    };
    // Each row breaks one rule, often by the smallest step: 65536 is one past a 16-bit field and
    // 4294967296 one past a 32-bit one. Two bounds of 65536 multiply to 4294967296 elements, so
    // the limit is on the product. Writes, positions and elements count from 1, which is why
    // position 0 is refused.
    const Case cases[] = {
        {R"({"operation": "ActiveKind", "raw": {"result": {"vt": "I4"}}, "returns": 3})",
         {"fault 1", "\"raw\"", "\"returns\""}},
        {R"({"operation": "AttachHost", "raw": {}})", {"fault 1", "AttachHost"}},
        {R"({"operation": "ActiveKind", "raw": {"answer": 3}})", {"fault 1", "\"answer\""}},
        {R"({"operation": "ActiveKind", "raw": {"result": {"value": 3}}})",
         {"fault 1", "\"result\"", "\"vt\""}},
        {R"({"operation": "ActiveKind", "raw": {"result": {"vt": "I4|LONG"}}})",
         {"\"result\"", "\"LONG\""}},
        {R"({"operation": "ActiveKind", "raw": {"result": {"vt": 65536}}})", {"\"vt\"", "16-bit"}},
        {R"({"operation": "ActiveKind", "raw": {"result": {"vt": "I4", "value": "3"}}})",
         {"\"result\"", "\"value\"", "number"}},
        {R"({"operation": "ActiveKind", "raw": {"result": {"vt": "DISPATCH", "value": 1}}})",
         {"\"result\"", "type code 9"}},
        {R"({"operation": "ActiveKind", "raw": {"result": {"vt": "BYREF|VARIANT"}}})",
         {"\"result\"", "VARIANT"}},
        {R"({"operation": "ActiveKind", "raw": {"result": {"vt": "BSTR", "value": [65536]}}})",
         {"\"result\"", "code unit"}},
        {R"({"operation": "ActiveKind", "raw": {"result": {"vt": "BSTR", "value": {"repeat": "x", "times": 100000000}}}})",
         {"\"result\"", "repeated"}},
        {R"({"operation": "ActiveKind", "raw": {"result": {"vt": "ARRAY|I4"}}})",
         {"\"result\"", "\"bounds\""}},
        {R"({"operation": "ActiveKind", "raw": {"result": {"vt": "ARRAY|I4", "bounds": [[0, 65536], [0, 65536]]}}})",
         {"\"result\"", "at most"}},
        {R"({"operation": "ActiveKind", "raw": {"result": {"vt": "ARRAY|I4", "bounds": [[0, 2]], "elements": ["x"]}}})",
         {"\"result\"", "element 1"}},
        {R"({"operation": "ActiveKind", "raw": {"result": {"vt": "ARRAY|DISPATCH", "bounds": [[0, 2]], "elements": [1]}}})",
         {"\"result\"", "element 1"}},
        {R"({"operation": "ActiveKind", "raw": {"result": {"vt": "I4", "bounds": [[0, 2]]}}})",
         {"\"result\"", "only an array"}},
        {R"({"operation": "ComputeProperties", "raw": {"writes": [{"position": 0, "value": {"vt": "I4"}}]}})",
         {"write 1", "\"position\""}},
        {R"({"operation": "ComputeProperties", "raw": {"writes": [{"position": 2}]}})",
         {"write 1", "\"value\""}},
        {R"({"operation": "ActiveKind", "raw": {"exception": {"scode": 4294967296}}})",
         {"\"exception\"", "\"scode\""}},
        {R"({"operation": "ActiveKind", "raw": {"exception": {"wcode": 65536}}})",
         {"\"exception\"", "\"wcode\""}},
        {R"({"operation": "ActiveKind", "raw": {"exception": {"helpfile": "x"}}})",
         {"\"exception\"", "\"helpfile\""}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fault);
        const std::string line =
            RefusalOf(HostWithFault(nlohmann::json::parse(c.fault)), RawAnswers::Served);
        // Searching backwards from position 0 can match only at the start, so this checks that the
        // line begins with the scenario's name.
        EXPECT_EQ(line.rfind("test.json: ", 0), 0u) << line;
        EXPECT_EQ(line.find('\n'), std::string::npos) << line;
        for (const char* name : c.names) {
            EXPECT_NE(line.find(name), std::string::npos) << line << "\nnames not " << name;
        }
    }
}

// In process nothing can place a raw value: such a scenario is for hostsim alone.
TEST(RawAnswers, AreRefusedWhereTheHostIsNotServedOverCom) {
    // An empty raw answer is enough to be refused here: its presence counts, not its content. The
    // whole line is compared, since it has to tell the user where such a scenario can run.
    EXPECT_EQ(
        RefusalOf(HostWithFault(R"({"operation": "ActiveKind", "raw": {}})"_json)),
        R"(test.json: fault 1: "raw" answers are served by hostsim alone, to a host that lives through the run)");
}

}  // namespace
}  // namespace tolvane::sim::testing
