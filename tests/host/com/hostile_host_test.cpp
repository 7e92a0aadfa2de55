// A host that answers as no well-behaved host does, over real COM: by-reference arguments
// written back as other types, results by reference, and exceptions whose deferred fill-in
// points into its own process. The program reads what it can, frees what the host left, and
// never calls into another process. The host's answers are laid out as COM's marshaller lays
// them out in the program's process: cells of the task allocator.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>

#include "host/com/resource_owners.h"
#include "tests/host/com/com_object_rig.h"
#include "tests/host/com/task_allocations.h"
#include "windows/library_export.h"
#include "windows/unique_owners.h"

namespace tolvane::com {
namespace {

using automation::CallKind;
using automation::ObjectRef;
using automation::Value;
using automation::VarType;
using Microsoft::WRL::ComPtr;
using testing::ComObjectTest;
using testing::Outputs;
using testing::RecordingDispatch;
using testing::TaskAllocationCount;

using HostileHostTest = ComObjectTest;

// A cell of the task allocator holding the value, as the marshaller makes one.
template <typename T>
void* CellHolding(T value) {
    void* const cell = CoTaskMemAlloc(sizeof(T));
    *static_cast<T*>(cell) = value;
    return cell;
}

// A by-reference VARIANT of the type pointing at a new cell with the value.
template <typename T>
void SetByReference(VARIANT& variant, VARTYPE type, T value) {
    V_VT(&variant) = VT_BYREF | type;
    V_BYREF(&variant) = CellHolding(value);
}

SAFEARRAY* ArrayOfIntegers(ULONG count) { return SafeArrayCreateVector(VT_I4, 0, count); }

// A text too long for oleaut32's cache of small ones, so that its free shows in the count.
const std::wstring kLongText(100000, L'x');
BSTR LongText() { return SysAllocString(kLongText.c_str()); }

// Two dimensions, from 1 and from -3, as a host that counts from elsewhere makes them.
SAFEARRAY* TextsInTwoDimensions() {
    SAFEARRAYBOUND bounds[] = {{2, 1}, {3, -3}};
    SAFEARRAY* const texts = SafeArrayCreate(VT_BSTR, 2, bounds);
    LONG at[] = {1, -3};
    BSTR* element = nullptr;
    SafeArrayPtrOfIndex(texts, at, reinterpret_cast<void**>(&element));
    *element = LongText();
    return texts;
}

VARIANT VariantHoldingArray(SAFEARRAY* array, VARTYPE element) {
    VARIANT variant;
    VariantInit(&variant);
    V_VT(&variant) = VT_ARRAY | element;
    V_ARRAY(&variant) = array;
    return variant;
}

// The call's three by-reference kinds, holding something before the call.
struct HeldOutputs : Outputs {
    HeldOutputs() {
        integer = 41;
        real = 2.5;
    }
};

// rgvarg holds them last first.
constexpr UINT kIntegerSlot = 2;
constexpr UINT kRealSlot = 1;
constexpr UINT kArraySlot = 0;

TEST_F(HostileHostTest, WhatTheHostLeavesInPlaceOfAnArgumentIsFreed) {
    const ComPtr<RecordingDispatch> stray = RecordingDispatch::Create();
    struct Case {
        const char* name;
        UINT slot;
        std::function<void(VARIANT&)> rewrite;
    };
    const Case cases[] = {
        {"an array of 32-bit integers where the doubles were", kArraySlot,
         [](VARIANT& v) { SetByReference(v, VT_ARRAY | VT_I4, ArrayOfIntegers(500000)); }},
        {"texts in two dimensions where a double was", kRealSlot,
         [](VARIANT& v) { SetByReference(v, VT_ARRAY | VT_BSTR, TextsInTwoDimensions()); }},
        {"a text where the integer was", kIntegerSlot,
         [](VARIANT& v) { SetByReference(v, VT_BSTR, LongText()); }},
        {"a VARIANT holding an array", kIntegerSlot,
         [](VARIANT& v) {
             SetByReference(v, VT_VARIANT, VariantHoldingArray(ArrayOfIntegers(10), VT_I4));
         }},
        {"a VARIANT holding a text by reference", kArraySlot,
         [](VARIANT& v) {
             VARIANT inner;
             VariantInit(&inner);
             SetByReference(inner, VT_BSTR, LongText());
             SetByReference(v, VT_VARIANT, inner);
         }},
        {"an object", kRealSlot,
         [&stray](VARIANT& v) {
             stray->AddRef();
             SetByReference(v, VT_DISPATCH, static_cast<IDispatch*>(stray.Get()));
         }},
        {"a decimal, held in its cell", kRealSlot,
         [](VARIANT& v) { SetByReference(v, VT_DECIMAL, DECIMAL{}); }},
        {"a text by value", kArraySlot,
         [](VARIANT& v) {
             V_VT(&v) = VT_BSTR;
             V_BSTR(&v) = LongText();
         }},
        {"the same type in a cell of its own", kArraySlot,
         [](VARIANT& v) {
             SetByReference(v, VT_ARRAY | VT_R8, SafeArrayCreateVector(VT_R8, 0, 4));
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        HeldOutputs outputs;
        const TaskAllocationCount allocations;
        ASSERT_TRUE(allocations.Registered());
        host_->answer = [&c](DISPPARAMS& parameters, VARIANT*, EXCEPINFO*) {
            c.rewrite(parameters.rgvarg[c.slot]);
            return S_OK;
        };

        EXPECT_TRUE(Object().Invoke(37, CallKind::Method, outputs.List()));

        EXPECT_EQ(allocations.Outstanding(), 0) << "blocks the host left were not freed";
        EXPECT_EQ(outputs.integer, 41);
        EXPECT_EQ(outputs.real, 2.5);
        EXPECT_FALSE(outputs.array);
    }
    EXPECT_EQ(stray->References(), 1) << "the object the host left was not released";
}

// Slots the host rewrote beside one it wrote as passed: what it wrote as passed is read.
TEST_F(HostileHostTest, SlotsWrittenAsPassedAreReadBesideOnesRewritten) {
    const TaskAllocationCount allocations;
    ASSERT_TRUE(allocations.Registered());
    host_->answer = [](DISPPARAMS& parameters, VARIANT*, EXCEPINFO*) {
        *V_R8REF(&parameters.rgvarg[kRealSlot]) = 7850;
        SetByReference(parameters.rgvarg[kIntegerSlot], VT_R8, 3.0);
        SetByReference(parameters.rgvarg[kArraySlot], VT_ARRAY | VT_I4, ArrayOfIntegers(3));
        return DISP_E_EXCEPTION;
    };
    HeldOutputs outputs;
    EXPECT_FALSE(Object().Invoke(36, CallKind::Method, outputs.List()));
    EXPECT_EQ(allocations.Outstanding(), 0);
    EXPECT_EQ(outputs.real, 7850);
    EXPECT_EQ(outputs.integer, 41);
    EXPECT_FALSE(outputs.array);
}

// A result by reference is read through, as automation clients read it, and its cell freed.
TEST_F(HostileHostTest, AResultByReferenceIsReadThrough) {
    const ComPtr<RecordingDispatch> child = RecordingDispatch::Create();
    struct Case {
        const char* name;
        std::function<void(VARIANT*)> fill;
        std::function<void(const Value&)> check;
    };
    const Case cases[] = {
        {"a 32-bit integer", [](VARIANT* r) { SetByReference(*r, VT_I4, 3L); },
         [](const Value& v) { EXPECT_EQ(v.as<std::int32_t>(), 3); }},
        {"a text", [](VARIANT* r) { SetByReference(*r, VT_BSTR, LongText()); },
         [](const Value& v) { EXPECT_EQ(v.as<std::string>(), std::string(100000, 'x')); }},
        {"a boolean", [](VARIANT* r) { SetByReference(*r, VT_BOOL, VARIANT_TRUE); },
         [](const Value& v) { EXPECT_TRUE(v.as<bool>()); }},
        {"a 64-bit integer", [](VARIANT* r) { SetByReference(*r, VT_I8, LONGLONG{4}); },
         [](const Value& v) { EXPECT_EQ(v.as<std::int32_t>(), 4); }},
        {"a VARIANT holding a double",
         [](VARIANT* r) {
             VARIANT inner;
             VariantInit(&inner);
             V_VT(&inner) = VT_R8;
             V_R8(&inner) = 0.5;
             SetByReference(*r, VT_VARIANT, inner);
         },
         [](const Value& v) { EXPECT_EQ(v.as<double>(), 0.5); }},
        {"an object",
         [&child](VARIANT* r) {
             child->AddRef();
             SetByReference(*r, VT_DISPATCH, static_cast<IDispatch*>(child.Get()));
         },
         [](const Value& v) { EXPECT_TRUE(v.as<ObjectRef>()); }},
        {"an array, which is never read",
         [](VARIANT* r) { SetByReference(*r, VT_ARRAY | VT_I4, ArrayOfIntegers(5)); },
         [](const Value& v) {
             EXPECT_EQ(v.type(), static_cast<VarType>(VT_BYREF | VT_ARRAY | VT_I4));
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const TaskAllocationCount allocations;
        ASSERT_TRUE(allocations.Registered());
        host_->answer = [&c](DISPPARAMS&, VARIANT* result, EXCEPINFO*) {
            c.fill(result);
            return S_OK;
        };
        {
            const auto result = Object().Invoke(76, CallKind::PropertyGet, {});
            ASSERT_TRUE(result);
            c.check(result.value());
        }
        EXPECT_EQ(allocations.Outstanding(), 0);
    }
    EXPECT_EQ(child->References(), 1);
}

using FillIn = decltype(EXCEPINFO::pfnDeferredFillIn);

// An address that holds nothing in this process: reserved, never committed, never code.
FillIn NowhereHere() {
    static void* const nowhere = VirtualAlloc(nullptr, 4096, MEM_RESERVE, PAGE_NOACCESS);
    return reinterpret_cast<FillIn>(nowhere);
}

// The tests' recording library (fill_in_recorder.cpp), loaded while this lives: code of the
// process that is not the program's image, as the system's libraries are.
class FillInRecorder {
public:
    FillInRecorder() : library_(LoadLibraryW(L"fill_in_recorder.dll")) {}

    bool Loaded() const { return static_cast<bool>(library_); }
    FillIn RecordingFillIn() const { return Export<HRESULT WINAPI(EXCEPINFO*)>("RecordFillIn"); }
    // -1 when the count cannot be read.
    LONG Calls() const {
        auto* const calls = Export<LONG WINAPI()>("RecordedFillIns");
        return calls != nullptr ? calls() : -1;
    }

private:
    template <typename Function>
    Function* Export(const char* name) const {
        return windows::ExportOf<Function>(library_.get(), name);
    }

    windows::UniqueHmodule library_;
};

// A fill-in that is not the program's own code is never called, and the failure says what the
// record holds: one in no module of this process is another process's, and so may be one in a
// library loaded here too, since the system's libraries lie at the same address in every
// process.
TEST_F(HostileHostTest, ADeferredFillInOutsideTheProgramIsLeftAlone) {
    struct Case {
        const char* name;
        SCODE scode;
        WORD code;
        const wchar_t* description;
        std::int32_t number;
        std::string shown;
    };
    const Case cases[] = {
        {"an error code and a description", E_ACCESSDENIED, 0, L"Gesperrt",
         static_cast<std::int32_t>(0x80070005), "Gesperrt"},
        {"a code of its own", 0, 1001, nullptr, static_cast<std::int32_t>(0x800403E9), ""},
        {"nothing at all", 0, 0, nullptr, static_cast<std::int32_t>(DISP_E_EXCEPTION), ""},
    };
    const FillInRecorder recorder;
    ASSERT_TRUE(recorder.Loaded()) << "fill_in_recorder.dll belongs beside the test program";
    const std::pair<const char*, FillIn> fill_ins[] = {
        {"in no module of this process", NowhereHere()},
        {"in a library loaded into this process", recorder.RecordingFillIn()},
    };
    for (const auto& [where, fill_in] : fill_ins) {
        ASSERT_NE(fill_in, nullptr) << where;
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(where) + ", " + c.name);
            host_->answer = [&c, fill_in = fill_in](DISPPARAMS&, VARIANT*, EXCEPINFO* e) {
                e->scode = c.scode;
                e->wCode = c.code;
                if (c.description != nullptr) e->bstrDescription = SysAllocString(c.description);
                e->pfnDeferredFillIn = fill_in;
                return DISP_E_EXCEPTION;
            };
            const auto result = Object().Invoke(2, CallKind::MethodOrPropertyGet, {});
            ASSERT_FALSE(result);
            EXPECT_EQ(result.failure().number, c.number);
            EXPECT_EQ(result.failure().description, c.shown);
            EXPECT_TRUE(result.failure().reported_by_host);
        }
    }
    EXPECT_EQ(recorder.Calls(), 0) << "the library's fill-in was called";
}

}  // namespace
}  // namespace tolvane::com
