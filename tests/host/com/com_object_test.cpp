// The COM object adapter against an in-process automation object: argument order and type
// codes, by-reference results, failures and result conversions, and references released.
#include "host/com/com_object.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>

#include "host/automation/failure_numbers.h"
#include "tests/host/com/com_object_rig.h"

namespace tolvane::com {
namespace {

using automation::CallKind;
using automation::DoubleArraySlot;
using automation::ObjectRef;
using automation::Value;
using automation::VarType;
using Microsoft::WRL::ComPtr;
using testing::ComObjectTest;
using testing::RecordingDispatch;

// Fills the slot as a host does before it answers DISP_E_EXCEPTION. By COM's rules the two strings
// then belong to the caller of Invoke, which must free them, and of `scode` and `code` one is
// given and the other is 0. The HRESULT is returned so that an answer can pass it straight on.
HRESULT RaiseException(EXCEPINFO* exception, SCODE scode, WORD code, const wchar_t* text) {
    exception->scode = scode;
    exception->wCode = code;
    exception->bstrDescription = SysAllocString(text);
    exception->bstrSource = SysAllocString(L"Host");
    return DISP_E_EXCEPTION;
}

TEST_F(ComObjectTest, PassesArgumentsLastFirstWithTheirExactTypeCodes) {
    std::int32_t integer = 0;
    double real = 0;
    DoubleArraySlot array;
    std::vector<Value> arguments;
    arguments.emplace_back(std::int16_t{1});
    arguments.emplace_back(&integer);
    arguments.emplace_back(&real);
    arguments.emplace_back(&array);
    arguments.emplace_back(2.5);
    arguments.emplace_back("Dichte");

    ASSERT_TRUE(Object().Invoke(37, CallKind::Method, arguments));

    ASSERT_EQ(host_->Calls().size(), 1u);
    const auto& call = host_->Calls()[0];
    EXPECT_EQ(call.member, 37);
    // The call's arguments read backwards: "Dichte" was added last and comes first as VT_BSTR, and
    // the 16-bit 1 was added first and comes last as VT_I2. The by-reference ones carry VT_BYREF
    // on top of the type they point to.
    EXPECT_EQ(call.types, (std::vector<VARTYPE>{VT_BSTR, VT_R8, VT_BYREF | VT_ARRAY | VT_R8,
                                                VT_BYREF | VT_R8, VT_BYREF | VT_I4, VT_I2}));
    EXPECT_EQ(call.named_arguments, 0u);
    // The adapter must pass both slots: without them Invoke could hand back neither the host's
    // description nor the index of the argument in error, which the failure tests below rely on.
    EXPECT_TRUE(call.exception_slot);
    EXPECT_TRUE(call.argument_error_slot);
}

// Each call kind arrives as its dispatch flags; the host link sends every call as either.
TEST_F(ComObjectTest, CallKindChoosesTheDispatchFlags) {
    const struct {
        CallKind kind;
        WORD flags;
    } cases[] = {
        {CallKind::Method, DISPATCH_METHOD},
        {CallKind::PropertyGet, DISPATCH_PROPERTYGET},
        {CallKind::MethodOrPropertyGet, DISPATCH_METHOD | DISPATCH_PROPERTYGET},
    };
    for (const auto& c : cases) {
        ASSERT_TRUE(Object().Invoke(76, c.kind, {}));
        EXPECT_EQ(host_->Calls().back().flags, c.flags);
        EXPECT_TRUE(host_->Calls().back().types.empty());
    }
}

// What the host writes into by-reference arguments reaches the caller's variables, and an
// array it places there is the caller's to release, also when the call then fails.
TEST_F(ComObjectTest, HandsBackByReferenceResultsOnSuccessAndOnFailure) {
    // The failing round raises an exception without filling in anything about it; the three
    // results must arrive all the same.
    for (const HRESULT outcome : {S_OK, DISP_E_EXCEPTION}) {
        // The order in rgvarg is reversed, so index 0 is the array slot, 1 the density and 2 the
        // integer. The integer is read before it is written: 41 must have reached the host for 42
        // to come back, which a slot passed empty would not give.
        host_->answer = [outcome](DISPPARAMS& parameters, VARIANT*, EXCEPINFO*) {
            *V_ARRAYREF(&parameters.rgvarg[0]) = SafeArrayCreateVector(VT_R8, 0, 3);
            *V_R8REF(&parameters.rgvarg[1]) = 7850;
            *V_I4REF(&parameters.rgvarg[2]) = *V_I4REF(&parameters.rgvarg[2]) + 1;
            return outcome;
        };
        std::int32_t integer = 41;
        double density = 0;
        DoubleArraySlot array;
        std::vector<Value> arguments;
        arguments.emplace_back(&integer);
        arguments.emplace_back(&density);
        arguments.emplace_back(&array);

        const auto result = Object().Invoke(37, CallKind::Method, arguments);

        EXPECT_EQ(result.ok(), outcome == S_OK);
        EXPECT_EQ(integer, 42);
        EXPECT_EQ(density, 7850);
        ASSERT_TRUE(array);
        EXPECT_EQ(array->size(), 3u);
    }
}

TEST_F(ComObjectTest, AnArraySlotTheHostLeavesEmptyStaysEmpty) {
    DoubleArraySlot array;
    std::vector<Value> arguments;
    arguments.emplace_back(&array);
    ASSERT_TRUE(Object().Invoke(36, CallKind::Method, arguments));
    EXPECT_FALSE(array);
}

// The late form of an exception: the host leaves this function in pfnDeferredFillIn, and whoever
// made the call runs it to get the number and the text. E_ACCESSDENIED is the 0x80070005 expected
// below.
HRESULT STDAPICALLTYPE DeferredDescription(EXCEPINFO* exception) {
    exception->scode = E_ACCESSDENIED;
    exception->bstrDescription = SysAllocString(L"Zugriff verweigert");
    return S_OK;
}

// A raised exception is the host's own report, kept as it came, an empty description
// included; any other failing HRESULT is the runtime's, for the program to word.
TEST_F(ComObjectTest, FailuresCarryTheHostsNumberAndDescription) {
    struct Case {
        const char* name;
        RecordingDispatch::Answer answer;
        std::int32_t number;
        std::string description;
        bool reported_by_host;
    };
    // An exception gives its number in one of two ways. With an scode, that is the number; with
    // scode 0, the 16-bit code is added to 0x80040000, so 1001, which is 0x3E9, becomes
    // 0x800403E9. The last two cases raise no exception, so their HRESULT itself is the number and
    // the description stays empty.
    const Case cases[] = {
        {"exception with scode",
         [](DISPPARAMS&, VARIANT*, EXCEPINFO* e) {
             return RaiseException(e, E_FAIL, 0, L"Die Datei wurde nicht gefunden.");
         },
         static_cast<std::int32_t>(0x80004005), "Die Datei wurde nicht gefunden.", true},
        {"exception with its own code",
         [](DISPPARAMS&, VARIANT*, EXCEPINFO* e) { return RaiseException(e, 0, 1001, L"Busy"); },
         static_cast<std::int32_t>(0x800403E9), "Busy", true},
        {"exception filled in on demand",
         [](DISPPARAMS&, VARIANT*, EXCEPINFO* e) {
             e->pfnDeferredFillIn = &DeferredDescription;
             return DISP_E_EXCEPTION;
         },
         static_cast<std::int32_t>(0x80070005), "Zugriff verweigert", true},
        {"exception with an empty description",
         [](DISPPARAMS&, VARIANT*, EXCEPINFO* e) { return RaiseException(e, E_FAIL, 0, L""); },
         static_cast<std::int32_t>(0x80004005), "", true},
        {"exception without any description",
         [](DISPPARAMS&, VARIANT*, EXCEPINFO* e) {
             // No description is set here, unlike the empty string of the case before; both must
             // read as "" and still count as the host's report.
             e->scode = E_FAIL;
             return DISP_E_EXCEPTION;
         },
         static_cast<std::int32_t>(0x80004005), "", true},
        {"plain failure", [](DISPPARAMS&, VARIANT*, EXCEPINFO*) { return DISP_E_MEMBERNOTFOUND; },
         static_cast<std::int32_t>(0x80020003), "", false},
        {"the host's process gone",
         [](DISPPARAMS&, VARIANT*, EXCEPINFO*) { return RPC_E_DISCONNECTED; },
         static_cast<std::int32_t>(0x80010108), "", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        host_->answer = c.answer;
        const auto result = Object().Invoke(36, CallKind::MethodOrPropertyGet, {});
        ASSERT_FALSE(result);
        EXPECT_EQ(result.failure().number, c.number);
        EXPECT_EQ(result.failure().description, c.description);
        EXPECT_EQ(result.failure().reported_by_host, c.reported_by_host);
    }
}

// Invoke names the argument in error by its index in rgvarg, where the last argument comes
// first; the failure names it by its place in the call. Only a type mismatch or a missing
// parameter names one, and a host's own exception stands as it came.
TEST_F(ComObjectTest, TheArgumentInErrorIsNamedByItsPlaceInTheCall) {
    // `named` is the index in rgvarg that the recording object reports, or nothing; `argument` is
    // the place expected in the failure, counted from 1, with 0 for none.
    struct Case {
        const char* name;
        HRESULT status;
        std::optional<UINT> named;
        std::uint32_t argument;
    };
    // With three arguments the place is 3 minus the index: index 2 gives argument 1, index 0 gives
    // argument 3 and index 1 gives argument 2. Index 3 lies outside the call and so names nothing.
    // The last two cases report an index too, but their status is not one that names an argument,
    // so it must be ignored.
    const Case cases[] = {
        {"type mismatch of the first argument", DISP_E_TYPEMISMATCH, 2, 1},
        {"type mismatch of the last argument", DISP_E_TYPEMISMATCH, 0, 3},
        {"missing parameter", DISP_E_PARAMNOTFOUND, 1, 2},
        {"type mismatch naming no argument", DISP_E_TYPEMISMATCH, std::nullopt, 0},
        {"type mismatch naming one beyond the call's", DISP_E_TYPEMISMATCH, 3, 0},
        {"another failure", DISP_E_OVERFLOW, 1, 0},
        {"an exception of the host's", DISP_E_EXCEPTION, 1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Set in every round, also to nothing, because the recording object is shared by the cases
        // and would keep the index of the one before.
        host_->named_argument = c.named;
        host_->answer = [&c](DISPPARAMS&, VARIANT*, EXCEPINFO* e) {
            return c.status == DISP_E_EXCEPTION ? RaiseException(e, E_FAIL, 0, L"Gesperrt")
                                                : c.status;
        };
        std::vector<Value> arguments;
        arguments.emplace_back(std::int16_t{1});
        arguments.emplace_back(2.5);
        arguments.emplace_back("Dichte");

        const auto result = Object().Invoke(36, CallKind::Method, arguments);

        ASSERT_FALSE(result);
        const bool raised = c.status == DISP_E_EXCEPTION;
        EXPECT_EQ(result.failure().number, raised ? E_FAIL : c.status);
        EXPECT_EQ(result.failure().argument, c.argument);
        EXPECT_EQ(result.failure().description, raised ? "Gesperrt" : "");
        EXPECT_EQ(result.failure().reported_by_host, raised);
    }
}

TEST_F(ComObjectTest, AnObjectIsNeverPassedByValue) {
    std::vector<Value> arguments;
    arguments.emplace_back(ObjectRef());
    // The refusal comes from the adapter before the host is reached: the failure is a type
    // mismatch and no call is recorded.
    const auto result = Object().Invoke(36, CallKind::Method, arguments);
    ASSERT_FALSE(result);
    EXPECT_EQ(result.failure().number, automation::failure_numbers::kTypeMismatch);
    EXPECT_TRUE(host_->Calls().empty());
}

// Sets the result VARIANT as the host would.
RecordingDispatch::Answer Returning(std::function<void(VARIANT*)> fill) {
    // Captures `fill` by value, because the answer is stored in the recording object and runs
    // after this function's parameter is gone.
    return [fill](DISPPARAMS&, VARIANT* result, EXCEPINFO*) {
        fill(result);
        return S_OK;
    };
}

TEST_F(ComObjectTest, ResultsBecomeTheCoresValues) {
    struct Case {
        const char* name;
        std::function<void(VARIANT*)> fill;
        std::function<void(const Value&)> check;
    };
    const Case cases[] = {
        {"empty", [](VARIANT*) {}, [](const Value& v) { EXPECT_TRUE(v.empty()); }},
        {"16-bit",
         [](VARIANT* r) {
             V_VT(r) = VT_I2;
             V_I2(r) = -3;
         },
         [](const Value& v) { EXPECT_EQ(v.as<std::int16_t>(), -3); }},
        {"32-bit",
         [](VARIANT* r) {
             // 40000 is above 32767, so a result squeezed through 16 bits would not pass.
             V_VT(r) = VT_I4;
             V_I4(r) = 40000;
         },
         [](const Value& v) { EXPECT_EQ(v.as<std::int32_t>(), 40000); }},
        {"double",
         [](VARIANT* r) {
             V_VT(r) = VT_R8;
             V_R8(r) = 0.25;
         },
         [](const Value& v) { EXPECT_EQ(v.as<double>(), 0.25); }},
        {"boolean",
         [](VARIANT* r) {
             V_VT(r) = VT_BOOL;
             V_BOOL(r) = VARIANT_TRUE;
         },
         [](const Value& v) { EXPECT_TRUE(v.as<bool>()); }},
        {"text",
         [](VARIANT* r) {
             // UTF-16 from the host becomes UTF-8 in the core: "ä" is expected as the bytes C3 A4
             // and "³" as C2 B3.
             V_VT(r) = VT_BSTR;
             V_BSTR(r) = SysAllocString(L"Einträge m³");
         },
         [](const Value& v) { EXPECT_EQ(v.as<std::string>(), "Eintr\xC3\xA4ge m\xC2\xB3"); }},
        {"byte, as a 32-bit integer",
         [](VARIANT* r) {
             // 200 is above 127: read as a signed byte it would come out as -56.
             V_VT(r) = VT_UI1;
             V_UI1(r) = 200;
         },
         [](const Value& v) { EXPECT_EQ(v.as<std::int32_t>(), 200); }},
        {"single, as a double",
         [](VARIANT* r) {
             V_VT(r) = VT_R4;
             V_R4(r) = 1.5f;
         },
         [](const Value& v) { EXPECT_EQ(v.as<double>(), 1.5); }},
        {"no object",
         [](VARIANT* r) {
             V_VT(r) = VT_DISPATCH;
             V_DISPATCH(r) = nullptr;
         },
         [](const Value& v) {
             // A null interface pointer still gives a value of the object type, but the reference
             // in it is empty, so code that gets an object result has to test it before calling
             // through it.
             ASSERT_EQ(v.type(), VarType::Object);
             EXPECT_FALSE(v.as<ObjectRef>());
         }},
        // Types the core never reads are kept by their type code, so that a result the
        // program discards cannot fail its call.
        {"null", [](VARIANT* r) { V_VT(r) = VT_NULL; },
         [](const Value& v) { EXPECT_EQ(static_cast<int>(v.type()), 1); }},
        {"date",
         [](VARIANT* r) {
             V_VT(r) = VT_DATE;
             V_DATE(r) = 45000.5;
         },
         [](const Value& v) { EXPECT_EQ(static_cast<int>(v.type()), 7); }},
        {"error code",
         [](VARIANT* r) {
             // The error code is the value of the result here, not the outcome of the call:
             // Returning answers S_OK, so Invoke must succeed and the value keeps type code 10.
             V_VT(r) = VT_ERROR;
             V_ERROR(r) = DISP_E_PARAMNOTFOUND;
         },
         [](const Value& v) { EXPECT_EQ(static_cast<int>(v.type()), 10); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        host_->answer = Returning(c.fill);
        const auto result = Object().Invoke(0, CallKind::PropertyGet, {});
        ASSERT_TRUE(result);
        c.check(result.value());
    }
}

// An object returned by the host is usable, and releasing it releases the host's reference.
// An automation interface is taken as it comes, with one reference of ours; a bare IUnknown
// is first asked for its IDispatch.
TEST_F(ComObjectTest, AnObjectResultIsCalledThroughAndReleased) {
    const struct {
        const char* name;
        VARTYPE type;
        std::vector<IID> asked;
    } cases[] = {
        {"IDispatch", VT_DISPATCH, {}},
        {"IUnknown", VT_UNKNOWN, {IID_IDispatch}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const ComPtr<RecordingDispatch> child = RecordingDispatch::Create();
        host_->answer = Returning([&child, &c](VARIANT* r) {
            V_VT(r) = c.type;
            V_UNKNOWN(r) = child.Get();  // the same slot as an IDispatch's
            // The result VARIANT owns a reference of its own, as a returned interface does;
            // without this AddRef the adapter's release would take the test's.
            child->AddRef();
        });
        {
            auto result = Object().Invoke(16390, CallKind::MethodOrPropertyGet, {});
            ASSERT_TRUE(result);
            const ObjectRef& list = result.value().as<ObjectRef>();
            ASSERT_TRUE(list);
            // The count is 2 for both types. For the IUnknown, asking for IDispatch adds a
            // reference, so the one that came in the VARIANT must be released for the sum to stay
            // at 2.
            EXPECT_EQ(child->References(), 2) << "the test's and the result's";
            EXPECT_EQ(child->AskedInterfaces(), c.asked);
            ASSERT_TRUE(list->Invoke(3, CallKind::MethodOrPropertyGet, {}));
            EXPECT_EQ(child->Calls().size(), 1u);
        }
        EXPECT_EQ(child->References(), 1);
    }
}

TEST_F(ComObjectTest, MemberIdsAreAskedForByTheirUnicodeName) {
    host_->names[L"GetUserPhysicalProperties"] = 12;
    const auto found = Object().MemberId("GetUserPhysicalProperties");
    ASSERT_TRUE(found);
    EXPECT_EQ(found.value(), 12);

    // "Größe" in UTF-8. The literal is split before the "e" because a hexadecimal escape takes in
    // every hexadecimal digit that follows, and \x9Fe would be read as one escape.
    const auto missing = Object().MemberId(
        "Gr\xC3\xB6\xC3\x9F"
        "e");
    ASSERT_FALSE(missing);
    EXPECT_EQ(missing.failure().number, automation::failure_numbers::kUnknownName);
    EXPECT_EQ(host_->AskedNames().back(), L"Größe");
}

// An object answers a name with the same id every time: each reference asks once per name.
TEST_F(ComObjectTest, EachReferenceAsksForANamesIdOnce) {
    host_->names[L"Models"] = 3;
    host_->names[L"Name"] = 2;
    for (const char* name : {"Models", "Name", "Models", "Models"}) {
        ASSERT_TRUE(Object().MemberId(name)) << name;
    }
    // Four requests, two questions: the second and third "Models" are answered from the id kept
    // after the first.
    EXPECT_EQ(host_->AskedNames(), (std::vector<std::wstring>{L"Models", L"Name"}));

    EXPECT_FALSE(Object().MemberId("Type"));
    EXPECT_FALSE(Object().MemberId("Type"));
    EXPECT_EQ(host_->AskedNames().size(), 4u) << "a name the object does not know is asked anew";
}

// An interface the object has besides IDispatch, in our form and in COM's, every byte a
// different one so that none is taken for another.
constexpr automation::InterfaceId kTypedId{
    0x01234567, 0x89AB, 0xCDEF, {0x10, 0x32, 0x54, 0x76, 0x98, 0xBA, 0xDC, 0xFE}};
// Written out rather than converted from kTypedId, so that the adapter's own conversion is what
// gets tested; the two must be changed together.
constexpr GUID kTypedGuid = {
    0x01234567, 0x89AB, 0xCDEF, {0x10, 0x32, 0x54, 0x76, 0x98, 0xBA, 0xDC, 0xFE}};

TEST_F(ComObjectTest, InterfaceQueriesUseTheGuidOfTheInterfaceId) {
    host_->extra_interface = kTypedGuid;
    {
        const auto typed = Object().QueryInterface(kTypedId);
        ASSERT_TRUE(typed);
        EXPECT_TRUE(typed.value());
    }

    automation::InterfaceId other = kTypedId;
    // Only the last of the sixteen bytes changes, from 0xFE to 0x03, so a conversion that dropped
    // the end of the id would wrongly find the interface.
    other.data4[7] = 0x03;
    const auto refused = Object().QueryInterface(other);
    ASSERT_FALSE(refused);
    EXPECT_EQ(refused.failure().number, automation::failure_numbers::kNoInterface);
}

// Calls go through the interface asked for, not through the object's default dispinterface.
TEST_F(ComObjectTest, ATypedReferenceCallsThroughTheInterfaceAskedFor) {
    const ComPtr<RecordingDispatch> typed_interface = RecordingDispatch::Create();
    host_->extra_interface = kTypedGuid;
    // Has the host hand out a separate recorder for the typed interface, so that the two call
    // lists show which of them a call went through.
    host_->extra_interface_dispatch = typed_interface;
    typed_interface->owner = host_.Get();
    {
        const auto typed = Object().QueryInterface(kTypedId);
        ASSERT_TRUE(typed);
        ASSERT_TRUE(typed.value()->Invoke(38, CallKind::PropertyGet, {}));
    }
    EXPECT_TRUE(host_->Calls().empty());
    ASSERT_EQ(typed_interface->Calls().size(), 1u);
    EXPECT_EQ(typed_interface->Calls()[0].member, 38);
    // The host's hold on the typed interface has to go before the count is taken; then only the
    // test's own reference may be left, which shows that `typed` released what it held.
    host_->extra_interface_dispatch.Reset();
    EXPECT_EQ(typed_interface->References(), 1);
}

}  // namespace
}  // namespace tolvane::com
