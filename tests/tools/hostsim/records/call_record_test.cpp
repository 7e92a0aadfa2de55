// The record of calls as hostsim writes it and as the floor client reads it back: the calls the
// program makes, with every type of argument it passes, come back as the same steps; and the
// round trips are told apart by the interface and method number COM reports for them.
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "host/com/interface_guid.h"
#include "host/com/resource_owners.h"
#include "sim/declaration_choices.h"
#include "sim/host_declarations.h"
#include "tools/hostsim/clients/floor/replay_steps.h"
#include "tools/hostsim/records/call_record.h"
#include "tools/hostsim/serving/incoming_calls.h"
#include "windows/wide_text.h"

namespace tolvane::hostsim::testing {
namespace {

using floor::Step;

std::string TemporaryPath() {
    // GetTempPathA ends the directory with a backslash, so the file name is appended directly. The
    // process id keeps test processes running at the same time from sharing a file.
    char directory[MAX_PATH + 1] = {};
    GetTempPathA(MAX_PATH + 1, directory);
    return std::string(directory) + "tolvane-call-record-test-" +
           std::to_string(GetCurrentProcessId()) + ".jsonl";
}

std::vector<Step> StepsOf(const std::string& path) {
    // The stream closes on return, so the caller can delete the file straight afterwards.
    std::ifstream file(path);
    return floor::ReadSteps(file);
}

TEST(CallRecord, TheFloorReadsBackEveryStepWithTheArgumentsAsPassed) {
    const std::string path = TemporaryPath();
    {
        // The record lives in a block of its own and is closed at its end, so that everything is
        // written before the file is read back.
        CallRecord record(path);
        // The ids are expected to start at 1 in the order asked for: the checks below look for the
        // application as 1 and the model as 2.
        const std::uint64_t application = record.NewObject();
        const std::uint64_t model = record.NewObject();
        record.Queried(application, IID_IDispatch, model);
        record.Named(model, L"Models");

        // The last argument comes first: an index, a density sent in, a number and an array
        // for the host to fill, a text and a boolean.
        double density = 7850.5;
        LONG written_integer = 0;
        SAFEARRAY* array = nullptr;
        com::VariantList arguments(6);
        V_VT(&arguments[5]) = VT_I2;
        V_I2(&arguments[5]) = 1;
        V_VT(&arguments[4]) = VT_BYREF | VT_R8;
        // The by-reference arguments point at the locals above, which must therefore stay in place
        // until the call has been recorded.
        V_R8REF(&arguments[4]) = &density;
        V_VT(&arguments[3]) = VT_BYREF | VT_I4;
        V_I4REF(&arguments[3]) = &written_integer;
        V_VT(&arguments[2]) = VT_BYREF | VT_ARRAY | VT_R8;
        V_ARRAYREF(&arguments[2]) = &array;
        V_VT(&arguments[1]) = VT_BSTR;
        // The umlaut checks that text outside ASCII survives being written to the file and read
        // back.
        V_BSTR(&arguments[1]) = SysAllocString(L"Schraube M10 \u00e4");
        V_VT(&arguments[0]) = VT_BOOL;
        V_BOOL(&arguments[0]) = VARIANT_TRUE;
        DISPPARAMS parameters{arguments.data(), nullptr, 6, 0};
        // Taken before the host's write is imitated, because the by-reference values are read
        // through their pointers. Here the integer is still 0. Taken after the next line, it would
        // be recorded as 3.
        nlohmann::json before = CallRecord::ArgumentsOf(parameters);
        written_integer = 3;  // what the host wrote
        // `parameters` now shows the integer as 3, while `before` still holds 0. The final 0 comes
        // back as the step's result.
        record.Invoked(model, 37, DISPATCH_METHOD | DISPATCH_PROPERTYGET, std::move(before),
                       parameters, 0);
        // A call without arguments, whose result is given the id 3.
        record.Invoked(application, 2, DISPATCH_PROPERTYGET, nlohmann::json::array(), DISPPARAMS{},
                       3);
        record.Freed(model);
        record.Close();
    }
    const std::vector<Step> steps = StepsOf(path);
    // Deleted before the checks, since a failing ASSERT_EQ leaves the test at once and would leave
    // the file behind.
    DeleteFileA(path.c_str());
    // One step each for the query, the name, the two calls and the release. The indexing below
    // needs all five.
    ASSERT_EQ(steps.size(), 5u);

    EXPECT_EQ(steps[0].kind, Step::Kind::Query);
    EXPECT_EQ(steps[0].object, 1u);
    EXPECT_TRUE(IsEqualIID(steps[0].iid, IID_IDispatch));
    EXPECT_EQ(steps[0].result, 2u);
    EXPECT_EQ(steps[1].kind, Step::Kind::Names);
    EXPECT_EQ(steps[1].name, L"Models");

    const Step& call = steps[2];
    EXPECT_EQ(call.kind, Step::Kind::Invoke);
    EXPECT_EQ(call.object, 2u);
    EXPECT_EQ(call.member, 37);
    EXPECT_EQ(call.flags, DISPATCH_METHOD | DISPATCH_PROPERTYGET);
    EXPECT_EQ(call.result, 0u);
    ASSERT_EQ(call.arguments.size(), 6u);
    // The steps list arguments in the order they were passed, the reverse of the VARIANT array, so
    // the index from arguments[5] comes first. Arrays and texts have the number 0, and
    // VARIANT_TRUE, which is -1 in memory, reads back as 1.
    const struct {
        VARTYPE type;
        double number;
    } expected[] = {{VT_I2, 1},
                    {VT_BYREF | VT_R8, 7850.5},
                    {VT_BYREF | VT_I4, 0},  // as it was sent, not as the host wrote it
                    {VT_BYREF | VT_ARRAY | VT_R8, 0},
                    {VT_BSTR, 0},
                    {VT_BOOL, 1}};
    for (std::size_t at = 0; at < 6; ++at) {
        EXPECT_EQ(call.arguments[at].type, expected[at].type) << "argument " << at + 1;
        // Exact comparison works here because 7850.5 and the whole numbers have exact binary
        // forms.
        EXPECT_EQ(call.arguments[at].number, expected[at].number) << "argument " << at + 1;
    }
    // The fifth argument passed, which was arguments[1] in the VARIANT array.
    EXPECT_EQ(call.arguments[4].text, L"Schraube M10 \u00e4");

    EXPECT_EQ(steps[3].member, 2);
    EXPECT_EQ(steps[3].flags, DISPATCH_PROPERTYGET);
    EXPECT_EQ(steps[3].result, 3u);
    EXPECT_EQ(steps[4].kind, Step::Kind::Freed);
    EXPECT_EQ(steps[4].object, 2u);
}

TEST(CallRecord, ALineThatIsNoStepIsNamed) {
    std::istringstream record("{\"freed\": 1}\n{\"object\": 1, \"query\": \"not an IID\"}\n");
    try {
        floor::ReadSteps(record);
        FAIL() << "the record was read";
    } catch (const std::runtime_error& error) {
        // Finding the text at position 0 makes this a prefix test. The rest of the message is left
        // open.
        EXPECT_EQ(std::string(error.what()).rfind("line 2: ", 0), 0u) << error.what();
    }
}

TEST(RoundTrips, AreToldApartByInterfaceAndMethod) {
    // Method numbers count vtable entries from 0, and IUnknown takes 0 to 2, so an interface's own
    // methods start at 3.
    constexpr GUID kRemUnknown = {
        0x00000131, 0x0000, 0x0000, {0xC0, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x46}};
    constexpr GUID kRemUnknown2 = {
        0x00000143, 0x0000, 0x0000, {0xC0, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x46}};
    // Methods 5 and 6 of this interface must come out as Other although the same numbers mean
    // something on the interfaces above. This shows that the number alone does not decide.
    constexpr GUID kRundown = {
        0x00000134, 0x0000, 0x0000, {0xC0, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x46}};
    // One of the host's own interfaces, with its id taken from the declarations under default
    // choices. Its methods 5 and 6 are expected to count as IDispatch's GetIDsOfNames and Invoke
    // do.
    const GUID kOccurrences = com::ToGuid(
        sim::HostDeclarations(sim::DeclarationChoices{}).Of(sim::HostInterface::Occurrences).id);
    const struct {
        const GUID& iid;
        WORD method;
        RoundTrip kind;
    } cases[] = {
        {kRemUnknown, 3, RoundTrip::Query},
        {kRemUnknown, 4, RoundTrip::Other},
        {kRemUnknown, 5, RoundTrip::Release},
        {kRemUnknown2, 3, RoundTrip::Query},
        {kRemUnknown2, 6, RoundTrip::Query},
        {kRemUnknown2, 5, RoundTrip::Release},
        {kRundown, 5, RoundTrip::Other},
        {kRundown, 6, RoundTrip::Other},
        {IID_IDispatch, 3, RoundTrip::Other},
        {IID_IDispatch, 5, RoundTrip::MemberId},
        {IID_IDispatch, 6, RoundTrip::Call},
        {kOccurrences, 5, RoundTrip::MemberId},
        {kOccurrences, 6, RoundTrip::Call},
        {kOccurrences, 4, RoundTrip::Other},
        // The enumerator's Next, Skip, Reset and Clone are calls; its IUnknown's are not.
        {IID_IEnumVARIANT, 2, RoundTrip::Other},
        {IID_IEnumVARIANT, 3, RoundTrip::Call},
        {IID_IEnumVARIANT, 4, RoundTrip::Call},
        {IID_IEnumVARIANT, 5, RoundTrip::Call},
        {IID_IEnumVARIANT, 6, RoundTrip::Call},
    };
    for (const auto& one : cases) {
        // A GUID in braces takes 38 characters and a terminator, so 40 are enough.
        wchar_t iid[40] = {};
        StringFromGUID2(one.iid, iid, 40);
        EXPECT_EQ(RoundTripOf(one.iid, one.method), one.kind)
            << "method " << one.method << " of " << windows::Narrow(iid);
    }
}

}  // namespace
}  // namespace tolvane::hostsim::testing
