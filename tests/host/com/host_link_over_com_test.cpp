// The host link over real COM: what each host operation puts on the wire, and which results
// of a real host can never fail a step.
#include <gtest/gtest.h>

#include <functional>

#include "host/com/apartment.h"
#include "host/com/com_object.h"
#include "host/com/com_running_objects.h"
#include "host/host_link.h"
#include "tests/host/com/com_object_rig.h"

namespace tolvane::com {
namespace {

using automation::ObjectRef;
using automation::Value;
using host::HostLink;
using host::Level;
using Microsoft::WRL::ComPtr;
using testing::Outputs;
using testing::RecordingDispatch;

using Operation = std::function<void(HostLink&, const ObjectRef&)>;

// One recording host stands behind every test here. The link reaches it through a real COM object
// wrapper, so what the tests inspect is what IDispatch received, and TearDown adds a reference
// count check to each test.
class HostLinkOverComTest : public ::testing::Test {
protected:
    HostLinkOverComTest() {
        // The fake host resolves just these four names and answers any other with
        // DISP_E_UNKNOWNNAME. An operation that looks up a further name would stop there, before
        // its Invoke, so the name has to be added here first.
        host_->names = {
            {L"Type", 100}, {L"Name", 101}, {L"Models", 102}, {L"GetUserPhysicalProperties", 103}};
    }
    void TearDown() override {
        // The wrapper holds a reference of its own, so it has to go before the count is read. What
        // remains is the one held by host_; a count of 2 means that some operation kept a pointer.
        object_.reset();
        EXPECT_EQ(host_->References(), 1) << "a reference on the host object was left held";
    }

    // Members are destroyed in reverse order, so the apartment, declared first, outlives the COM
    // pointers below it. Keep it first, and keep host_ ahead of object_, which is built from it.
    ApartmentGuard apartment_;
    ComRunningObjects running_objects_;
    automation::Wording wording_;
    HostLink link_{running_objects_, wording_};
    ComPtr<RecordingDispatch> host_ = RecordingDispatch::Create();
    // Building a ComPtr from a raw pointer adds a reference, so the wrapper and host_ each own
    // one.
    ObjectRef object_ = std::make_unique<ComObject>(ComPtr<IDispatch>(host_.Get()));
};

// A host declares each member as a method or as a property; the link never guesses which.
TEST_F(HostLinkOverComTest, EveryHostOperationArrivesAsMethodOrPropertyGet) {
    // The results are dropped because this test judges the flags alone, not what an operation
    // makes of the host's answer.
    const std::pair<const char*, Operation> operations[] = {
        {"ActiveKind", [](HostLink& l, const ObjectRef& o) { (void)l.ActiveKind(o); }},
        {"ActiveAssembly", [](HostLink& l, const ObjectRef& o) { (void)l.ActiveAssembly(o); }},
        {"TopList", [](HostLink& l, const ObjectRef& o) { (void)l.TopList(o); }},
        {"NestedList", [](HostLink& l, const ObjectRef& o) { (void)l.NestedList(o, Level::Top); }},
        {"ListCount", [](HostLink& l, const ObjectRef& o) { (void)l.ListCount(o, Level::Nested); }},
        {"ListItem", [](HostLink& l, const ObjectRef& o) { (void)l.ListItem(o, Level::Top, 1); }},
        {"ItemDocument",
         [](HostLink& l, const ObjectRef& o) { (void)l.ItemDocument(o, Level::Nested); }},
        {"ItemHasChildren",
         [](HostLink& l, const ObjectRef& o) { (void)l.ItemHasChildren(o, Level::Top); }},
        {"NestedAsTop", [](HostLink& l, const ObjectRef& o) { (void)l.NestedAsTop(o); }},
        {"DocumentKind", [](HostLink& l, const ObjectRef& o) { (void)l.DocumentKind(o); }},
        {"DocumentName", [](HostLink& l, const ObjectRef& o) { (void)l.DocumentName(o); }},
        {"FirstModel", [](HostLink& l, const ObjectRef& o) { (void)l.FirstModel(o); }},
        {"ReadStoredProperties",
         [](HostLink& l, const ObjectRef& o) {
             // Local to the lambda, so the output arguments stay alive until the call has
             // returned.
             Outputs outputs;
             (void)l.ReadStoredProperties(o, outputs.List());
         }},
        {"ComputeProperties",
         [](HostLink& l, const ObjectRef& o) {
             Outputs outputs;
             (void)l.ComputeProperties(o, outputs.List());
         }},
        {"GetUserPhysicalProperties",
         [](HostLink& l, const ObjectRef& o) {
             Outputs outputs;
             (void)l.GetUserPhysicalProperties(o, outputs.List());
         }},
    };
    for (const auto& [name, operation] : operations) {
        SCOPED_TRACE(name);
        // The record grows over the whole table, since all rows share one host. If 3 calls stand
        // before a row that makes 2, the loop below checks indexes 3 and 4.
        const std::size_t before = host_->Calls().size();
        operation(link_, object_);
        // Without this, an operation that never reached Invoke would pass, as the loop below would
        // have nothing to check. Name lookups don't count, because the host records them
        // separately.
        ASSERT_GT(host_->Calls().size(), before);
        for (std::size_t at = before; at < host_->Calls().size(); ++at) {
            // Equality, not a bit test: a call sent with only one of the two flags fails too.
            EXPECT_EQ(host_->Calls()[at].flags, DISPATCH_METHOD | DISPATCH_PROPERTYGET);
        }
    }
}

// The reading and computing calls have results of their own, which the program never reads:
// whatever their type, the call has succeeded, and an object among them is released.
TEST_F(HostLinkOverComTest, ADiscardedResultOfAnyTypeIsNoFailure) {
    const ComPtr<RecordingDispatch> returned = RecordingDispatch::Create();
    const std::pair<const char*, std::function<void(VARIANT*)>> results[] = {
        {"null", [](VARIANT* r) { V_VT(r) = VT_NULL; }},
        {"date",
         [](VARIANT* r) {
             V_VT(r) = VT_DATE;
             // A date VARIANT counts days, with the time as the fraction, so .5 is noon.
             V_DATE(r) = 45000.5;
         }},
        {"error code",
         [](VARIANT* r) {
             V_VT(r) = VT_ERROR;
             V_ERROR(r) = DISP_E_PARAMNOTFOUND;
         }},
        {"object",
         [&returned](VARIANT* r) {
             V_VT(r) = VT_DISPATCH;
             V_DISPATCH(r) = returned.Get();
             // The receiver of a result owns it and releases it. Without this reference, that
             // release would take the one held by the test.
             returned->AddRef();
         }},
    };
    const std::pair<const char*,
                    std::function<automation::Status(HostLink&, const ObjectRef&, Outputs&)>>
        calls[] = {
            {"ReadStoredProperties",
             [](HostLink& l, const ObjectRef& o, Outputs& out) {
                 return l.ReadStoredProperties(o, out.List());
             }},
            {"ComputeProperties", [](HostLink& l, const ObjectRef& o,
                                     Outputs& out) { return l.ComputeProperties(o, out.List()); }},
            {"GetUserPhysicalProperties",
             [](HostLink& l, const ObjectRef& o, Outputs& out) {
                 return l.GetUserPhysicalProperties(o, out.List());
             }},
        };
    // Each of the four results is paired with each of the three calls, twelve passes in all.
    for (const auto& [result_name, fill] : results) {
        for (const auto& [call_name, call] : calls) {
            SCOPED_TRACE(std::string(call_name) + " giving " + result_name);
            // The answer refers to this pass's fill, so it is replaced before every call and must
            // not be invoked after the loop.
            host_->answer = [&fill](DISPPARAMS&, VARIANT* result, EXCEPINFO*) {
                // Writes through the pointer unchecked, so the call must supply a result slot even
                // though its result is discarded.
                fill(result);
                return S_OK;
            };
            Outputs outputs;
            const automation::Status status = call(link_, object_, outputs);
            EXPECT_TRUE(status.ok()) << status.failure().description;
            // For the object row the count goes from 1 to 2 in the answer and must be back at 1
            // here; in the other rows it never moves.
            EXPECT_EQ(returned->References(), 1);
        }
    }
}

}  // namespace
}  // namespace tolvane::com
