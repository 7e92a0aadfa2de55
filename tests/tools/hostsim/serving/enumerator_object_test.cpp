// A list's enumerator as hostsim serves it over COM: _NewEnum, called through the list's
// IDispatch with the flags VBScript sends, gives an IUnknown that answers for IEnumVARIANT.
// Each item Next gives is an IDispatch the caller owns, a null count pointer included; Next
// past the end gives the rest and S_FALSE; an item's fault gives the bare HRESULT after the
// items before it. Once the caller has released everything, the host holds nothing more.
#include <gtest/gtest.h>
#include <wrl/client.h>

#include <cstdio>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "host/com/apartment.h"
#include "host/com/resource_owners.h"
#include "sim/host_declarations.h"
#include "sim/simulated_host.h"
#include "tools/hostsim/records/run_record.h"
#include "tools/hostsim/serving/dispatch_object.h"
#include "tools/hostsim/serving/serving_seams.h"
#include "windows/wide_text.h"

namespace tolvane::hostsim::testing {
namespace {

using Microsoft::WRL::ComPtr;

constexpr DISPID kActiveDocument = 2;
constexpr DISPID kOccurrences = 16390;
constexpr DISPID kNewEnum = -4;
constexpr DISPID kOccurrenceDocument = 38;
constexpr DISPID kName = 18;

const char kDocuments[] = R"({
  "Top.asm": {"kind": 3, "occurrences": [
    {"document": "A.par"}, {"document": "B.par"}, {"document": "C.par"}]},
  "A.par": {"kind": 1},
  "B.par": {"kind": 1},
  "C.par": {"kind": 1}
})";

std::string Hex(HRESULT result) {
    char text[16];
    std::snprintf(text, sizeof text, "0x%08lX", static_cast<unsigned long>(result));
    return text;
}

// The member's result, asked for with the flags VBScript sends; empty when the call fails.
com::UniqueVariant Get(IDispatch& object, DISPID member) {
    DISPPARAMS none{};
    com::UniqueVariant result;
    const HRESULT status =
        object.Invoke(member, IID_NULL, LOCALE_USER_DEFAULT, DISPATCH_METHOD | DISPATCH_PROPERTYGET,
                      &none, &result, nullptr, nullptr);
    EXPECT_EQ(status, S_OK) << "member " << member;
    return result;
}

// What Next filled a slot with: the occurrence's document name, "empty", or another type.
std::string Shown(VARIANT& item) {
    if (V_VT(&item) == VT_EMPTY) return "empty";
    if (V_VT(&item) != VT_DISPATCH || V_DISPATCH(&item) == nullptr) return "not an IDispatch";
    com::UniqueVariant document = Get(*V_DISPATCH(&item), kOccurrenceDocument);
    if (V_VT(&document) != VT_DISPATCH) return "no document";
    com::UniqueVariant name = Get(*V_DISPATCH(&document), kName);
    return V_VT(&name) == VT_BSTR
               ? windows::Narrow(std::wstring(V_BSTR(&name), SysStringLen(V_BSTR(&name))))
               : "no name";
}

// One Next of `count`, with a count pointer or a null one: "0x00000001 2: B.par C.par empty"
// gives the answer, the count ("-" for none) and every slot, each released after.
std::string Next(IEnumVARIANT& enumerator, ULONG count, bool counted) {
    com::VariantList items(count);
    ULONG fetched = 99;
    const HRESULT answer = enumerator.Next(count, items.data(), counted ? &fetched : nullptr);
    std::string shown = Hex(answer) + " " + (counted ? std::to_string(fetched) : "-") + ":";
    for (ULONG at = 0; at < count; ++at) {
        shown += ' ';
        shown += Shown(items[at]);
    }
    return shown;
}

struct Step {
    ULONG count;
    bool counted;
};

TEST(EnumeratorObject, ServesTheItemsAsIEnumVARIANTAndLeavesNothingHeld) {
    const struct {
        const char* what;
        const char* faults;
        std::vector<Step> steps;
        std::vector<std::string> given;
    } cases[] = {
        {"Next of 1 with a null count pointer, as VBScript passes",
         "[]",
         {{1, false}, {1, false}},
         {"0x00000000 -: A.par", "0x00000000 -: B.par"}},
        {"Next of more than the rest",
         "[]",
         {{1, true}, {4, true}, {1, true}},
         {"0x00000000 1: A.par", "0x00000001 2: B.par C.par empty empty", "0x00000001 0: empty"}},
        {"a ListItem fault on the second item",
         R"([{"operation": "ListItem", "index": 2, "error": {"number": -2147418113}}])",
         {{3, true}},
         {"0x8000FFFF 1: A.par empty empty"}},
    };
    const com::ApartmentGuard apartment;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        RunRecord record;
        sim::SimulatedHost host({{"active", "Top.asm"},
                                 {"documents", nlohmann::json::parse(kDocuments)},
                                 {"faults", nlohmann::json::parse(c.faults)}},
                                "test.json", record.HostTranscript());
        const ServingSeams seams{host, record, nullptr, nullptr};
        const std::size_t held_before = host.HeldReferences();
        {
            auto found = host.RunningObjects().Find(sim::kHostClassName);
            ASSERT_TRUE(found);
            const ComPtr<IDispatch> application =
                DispatchObject::Wrap(std::move(found.value()), seams);
            com::UniqueVariant assembly = Get(*application.Get(), kActiveDocument);
            ASSERT_EQ(V_VT(&assembly), VT_DISPATCH);
            com::UniqueVariant list = Get(*V_DISPATCH(&assembly), kOccurrences);
            ASSERT_EQ(V_VT(&list), VT_DISPATCH);

            com::UniqueVariant made = Get(*V_DISPATCH(&list), kNewEnum);
            ASSERT_EQ(V_VT(&made), VT_UNKNOWN);
            ComPtr<IEnumVARIANT> enumerator;
            ASSERT_EQ(V_UNKNOWN(&made)->QueryInterface(IID_PPV_ARGS(enumerator.GetAddressOf())),
                      S_OK);
            std::vector<std::string> given;
            for (const Step& step : c.steps) {
                given.push_back(Next(*enumerator.Get(), step.count, step.counted));
            }
            EXPECT_EQ(given, c.given);
        }
        EXPECT_EQ(host.HeldReferences(), held_before);
        const auto violations = record.ViolationsAfter(host.CallViolations());
        EXPECT_TRUE(violations.empty()) << violations[0];
    }
}

}  // namespace
}  // namespace tolvane::hostsim::testing
