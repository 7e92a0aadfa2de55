// Our own COM objects' reference counting and interface queries, and their adoption by a
// ComPtr with the reference they are made with.
#include "host/com/unknown_object.h"

#include <gtest/gtest.h>

namespace tolvane::com {
namespace {

using Microsoft::WRL::ComPtr;

// The smallest object the base can be tried on: one interface beyond IUnknown, the count made
// readable, and a flag outside the object that tells of its destruction.
class Persisting final : public UnknownObject<Persisting, IPersist> {
public:
    explicit Persisting(bool& deleted) : deleted_(deleted) {}

    ULONG Count() const { return References(); }
    HRESULT STDMETHODCALLTYPE GetClassID(CLSID* id) override {
        *id = CLSID_NULL;
        return S_OK;
    }

private:
    friend UnknownObject;
    ~Persisting() { deleted_ = true; }
    static bool Answers(REFIID iid) { return IsEqualIID(iid, IID_IPersist); }

    // Lives in the test, since the object itself is gone when the flag is read; it must be
    // declared before the ComPtr.
    bool& deleted_;
};

TEST(UnknownObject, AnAdoptedObjectLivesUntilItsLastReferenceGoes) {
    bool deleted = false;
    ComPtr<Persisting> object = AdoptNew(new Persisting(deleted));
    EXPECT_EQ(object->Count(), 1u) << "adopting adds no reference";
    {
        // Converting to another interface pointer takes a reference, so the count goes from 1 to 2
        // and falls back when the block ends.
        const ComPtr<IPersist> second = object;
        EXPECT_EQ(object->Count(), 2u);
    }
    EXPECT_EQ(object->Count(), 1u);
    EXPECT_FALSE(deleted);
    object.Reset();
    EXPECT_TRUE(deleted);
}

TEST(UnknownObject, AnswersIUnknownAndItsOwnInterfacesAsItselfAndRefusesOthers) {
    bool deleted = false;
    const ComPtr<Persisting> object = AdoptNew(new Persisting(deleted));
    const struct {
        const char* name;
        IID iid;
        HRESULT status;
    } cases[] = {
        {"IUnknown", IID_IUnknown, S_OK},
        {"IPersist", IID_IPersist, S_OK},
        {"IDispatch", IID_IDispatch, E_NOINTERFACE},
        {"IMessageFilter", IID_IMessageFilter, E_NOINTERFACE},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        void* answered = &deleted;  // anything but null: a refusal must clear it
        EXPECT_EQ(object->QueryInterface(c.iid, &answered), c.status);
        if (c.status == S_OK) {
            EXPECT_EQ(answered, static_cast<IPersist*>(object.Get()));
            EXPECT_EQ(object->Count(), 2u);
            // A granted query hands over a reference of its own. Without this release the count
            // would stay at 2 and the object would outlive the ComPtr.
            static_cast<IUnknown*>(answered)->Release();
        } else {
            EXPECT_EQ(answered, nullptr);
        }
        EXPECT_EQ(object->Count(), 1u);
    }
    // With nowhere to put the answer the query must fail without adding a reference, even for an
    // interface the object has.
    EXPECT_EQ(object->QueryInterface(IID_IPersist, nullptr), E_POINTER);
    EXPECT_FALSE(deleted);
}

}  // namespace
}  // namespace tolvane::com
