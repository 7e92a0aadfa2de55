// The raw values hostsim answers with, and the prints by which its watch knows their arrays
// again: each value is laid out as its type says, and an array shares its print with a copy of
// itself, as the program's process holds one, and with no array of another shape, element
// type or content.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "host/com/resource_owners.h"
#include "tools/hostsim/records/array_print.h"
#include "tools/hostsim/serving/raw_values.h"

namespace tolvane::hostsim::testing {
namespace {

using sim::RawValue;

// Each bound is a lower bound followed by an element count, so {-3, 3} covers the indexes -3 to
// -1. The element list may be shorter than the array, as the tests below rely on.
RawValue ArrayValue(std::uint16_t type, std::vector<sim::RawBound> bounds,
                    std::vector<sim::RawElement> elements) {
    RawValue value;
    value.type = type;
    value.bounds = std::move(bounds);
    value.elements = std::move(elements);
    return value;
}

TEST(RawValues, AreLaidOutAsTheirTypeSays) {
    // Shared by all the blocks below: the three scalar values must add no print, which is checked
    // before the array block adds its one.
    std::vector<ArrayPrint> arrays;
    {
        RawValue value;
        value.type = VT_BYREF | VT_I4;
        value.number = sim::RawNumber(std::int64_t{3});
        com::UniqueUnmarshalledVariant placed;
        ASSERT_EQ(PlaceRawValue(value, placed, arrays), S_OK);
        EXPECT_EQ(V_VT(&placed), VT_BYREF | VT_I4);
        EXPECT_EQ(*V_I4REF(&placed), 3);
    }
    {
        RawValue value;
        value.type = VT_BSTR;
        // The embedded null and the lone surrogate show that the text is carried by length and
        // unit by unit, without being cut or converted.
        value.text = sim::RawText(std::u16string{u'B', 0, 0xD800});
        com::UniqueUnmarshalledVariant placed;
        ASSERT_EQ(PlaceRawValue(value, placed, arrays), S_OK);
        // The length comes from SysStringLen because reading up to the first null would give only
        // "B".
        EXPECT_EQ(std::wstring(V_BSTR(&placed), SysStringLen(V_BSTR(&placed))),
                  (std::wstring{L'B', 0, 0xD800}));
    }
    {
        RawValue value;
        value.type = VT_DECIMAL;
        value.number = sim::RawNumber(1.5);
        com::UniqueUnmarshalledVariant placed;
        ASSERT_EQ(PlaceRawValue(value, placed, arrays), S_OK);
        // A DECIMAL overlays the whole VARIANT, its type field included, so storing the number can
        // overwrite the type; hence this check besides the value.
        EXPECT_EQ(V_VT(&placed), VT_DECIMAL);
        double read = 0;
        ASSERT_EQ(VarR8FromDec(&V_DECIMAL(&placed), &read), S_OK);
        EXPECT_EQ(read, 1.5);
    }
    EXPECT_TRUE(arrays.empty());
    {
        // Two by three makes six elements, but only two are given: they repeat in order to fill
        // the array, and the 8.0 is stored as a 16-bit integer.
        const RawValue value = ArrayValue(VT_BYREF | VT_ARRAY | VT_I2, {{1, 2}, {-3, 3}},
                                          {sim::RawNumber(std::int64_t{7}), sim::RawNumber(8.0)});
        com::UniqueUnmarshalledVariant placed;
        ASSERT_EQ(PlaceRawValue(value, placed, arrays), S_OK);
        SAFEARRAY* const array = *V_ARRAYREF(&placed);
        ASSERT_NE(array, nullptr);
        EXPECT_EQ(SafeArrayGetDim(array), 2u);
        LONG lower = 0;
        // SafeArrayGetLBound counts dimensions from 1, so 2 asks for the {-3, 3} bound; dimensions
        // placed in reverse order would give 1.
        SafeArrayGetLBound(array, 2, &lower);
        EXPECT_EQ(lower, -3);
        const auto* elements = static_cast<const SHORT*>(array->pvData);
        EXPECT_EQ((std::vector<SHORT>(elements, elements + 6)),
                  (std::vector<SHORT>{7, 8, 7, 8, 7, 8}));
        ASSERT_EQ(arrays.size(), 1u);
        EXPECT_EQ(arrays[0], PrintOf(array));
    }
}

// Also as the host's own process sends them over its channel.
TEST(ArrayPrints, KnowAnArrayInItsCopyAndNoOther) {
    // The next four rows each change one thing about the first: content, lower bound, number of
    // dimensions, or signedness with the same bits.
    const std::vector<std::pair<const char*, RawValue>> arrays = {
        {"integers", ArrayValue(VT_ARRAY | VT_I4, {{0, 4}}, {sim::RawNumber(std::int64_t{1})})},
        {"other integers",
         ArrayValue(VT_ARRAY | VT_I4, {{0, 4}}, {sim::RawNumber(std::int64_t{2})})},
        {"counted from 1",
         ArrayValue(VT_ARRAY | VT_I4, {{1, 4}}, {sim::RawNumber(std::int64_t{1})})},
        {"in two dimensions",
         ArrayValue(VT_ARRAY | VT_I4, {{0, 2}, {0, 2}}, {sim::RawNumber(std::int64_t{1})})},
        {"unsigned", ArrayValue(VT_ARRAY | VT_UI4, {{0, 4}}, {sim::RawNumber(std::int64_t{1})})},
        {"texts", ArrayValue(VT_ARRAY | VT_BSTR, {{0, 4}}, {sim::RawText(std::string("Ecke"))})},
        {"doubles", ArrayValue(VT_ARRAY | VT_R8, {{0, 3}}, {sim::RawNumber(0.25)})},
    };
    std::vector<ArrayPrint> prints;
    for (const auto& [name, value] : arrays) {
        SCOPED_TRACE(name);
        std::vector<ArrayPrint> made;
        com::UniqueUnmarshalledVariant placed;
        ASSERT_EQ(PlaceRawValue(value, placed, made), S_OK);
        // SafeArrayCopy allocates new strings for a BSTR array, so the "texts" row matches only if
        // the print depends on the characters and not on their addresses.
        com::UniqueSafeArray copy;
        ASSERT_EQ(SafeArrayCopy(V_ARRAY(&placed), copy.put()), S_OK);
        ASSERT_EQ(made.size(), 1u);
        EXPECT_EQ(PrintOf(copy.get()), made[0]);
        EXPECT_EQ(PrintFromJson(PrintJson(made[0])), made[0]);
        // Comparing before adding keeps a print from meeting itself, and covers each pair of rows
        // once: 21 for the seven rows.
        for (const ArrayPrint& other : prints) EXPECT_FALSE(other == made[0]);
        prints.push_back(made[0]);
    }
}

}  // namespace
}  // namespace tolvane::hostsim::testing
