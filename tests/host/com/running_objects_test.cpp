// Finding a running object by class name through the registry and the running object table.
#include <gtest/gtest.h>

#include "host/automation/failure_numbers.h"
#include "host/automation/value.h"
#include "host/com/apartment.h"
#include "host/com/com_running_objects.h"
#include "tests/host/com/recording_dispatch.h"

namespace tolvane::com {
namespace {

using automation::CallKind;
namespace failure_numbers = automation::failure_numbers;

constexpr wchar_t kClassName[] = L"Tolvane.ComTests.Host";
constexpr wchar_t kClassId[] = L"{6F1D3C1E-7B0A-4C55-9E43-2A8D5B1F0C77}";
constexpr CLSID kClsid = {
    0x6F1D3C1E, 0x7B0A, 0x4C55, {0x9E, 0x43, 0x2A, 0x8D, 0x5B, 0x1F, 0x0C, 0x77}};

// The class name registered while the test runs, in the merged class view (which writes to
// the user's part where the user may not write the machine's).
class RegisteredClassName {
public:
    RegisteredClassName() {
        const std::wstring key = std::wstring(kClassName) + L"\\CLSID";
        status_ = RegSetKeyValueW(HKEY_CLASSES_ROOT, key.c_str(), nullptr, REG_SZ, kClassId,
                                  sizeof kClassId);
    }
    ~RegisteredClassName() { RegDeleteTreeW(HKEY_CLASSES_ROOT, kClassName); }
    LSTATUS Status() const { return status_; }

private:
    LSTATUS status_;
};

TEST(ComRunningObjects, AnUnknownClassNameIsNotRunning) {
    const ApartmentGuard apartment;
    ComRunningObjects running;
    const auto found = running.Find("Tolvane.ComTests.NoSuchClass");
    ASSERT_FALSE(found);
    EXPECT_EQ(found.failure().number, failure_numbers::kInvalidClassName);
}

TEST(ComRunningObjects, FindsTheActiveObjectOnlyWhileItIsRegistered) {
    const ApartmentGuard apartment;
    const RegisteredClassName class_name;
    ASSERT_EQ(class_name.Status(), ERROR_SUCCESS);
    const auto host = testing::RecordingDispatch::Create();
    ComRunningObjects running;

    DWORD cookie = 0;
    ASSERT_EQ(RegisterActiveObject(host.Get(), kClsid, ACTIVEOBJECT_STRONG, &cookie), S_OK);
    {
        const auto found = running.Find("Tolvane.ComTests.Host");
        ASSERT_TRUE(found);
        ASSERT_TRUE(found.value());
        ASSERT_TRUE(found.value()->Invoke(76, CallKind::PropertyGet, {}));
        EXPECT_EQ(host->Calls().size(), 1u);
    }
    RevokeActiveObject(cookie, nullptr);

    const auto gone = running.Find("Tolvane.ComTests.Host");
    ASSERT_FALSE(gone);
    EXPECT_EQ(gone.failure().number, failure_numbers::kNotRunning);
    EXPECT_EQ(host->References(), 1);
}

}  // namespace
}  // namespace tolvane::com
