// Density entries as a Windows user makes them: each entry of the user's locale's table put
// into the real density prompt, confirmed, and read in the number format Windows gives.
#include <gtest/gtest.h>
#include <windows.h>

#include <string>

#include "edition/edition_profile.h"
#include "host/automation/number_text.h"
#include "platform/win32/input_dialog_ids.h"
#include "platform/win32/win32_platform.h"
#include "tests/number_entries/number_entries.h"
#include "tests/platform/win32/timer_dialog_driver.h"
#include "windows/wide_text.h"

namespace tolvane::win32 {
namespace {

using testing::TimerDialogDriver;

constexpr char kCaption[] = "Physical Properties";
constexpr wchar_t kWideCaption[] = L"Physical Properties";

const automation::Wording kWording = [] {
    automation::Wording wording;
    wording.OutOfRange = "out of range";
    wording.NotANumber = "not a number";
    return wording;
}();

std::string UserLocaleName() {
    wchar_t name[LOCALE_NAME_MAX_LENGTH] = {};
    const int length = GetUserDefaultLocaleName(name, LOCALE_NAME_MAX_LENGTH);
    return length > 1 ? windows::Narrow(name, static_cast<std::size_t>(length - 1)) : std::string();
}

// The table of the user's locale; the tests run with one of the locales that have one.
class UserLocale : public ::testing::Test {
protected:
    void SetUp() override {
        table_ = entries::EntriesFor(UserLocaleName());
        ASSERT_NE(table_, nullptr)
            << "no table of entries for the user locale \"" << UserLocaleName() << '"';
    }

    const entries::LocaleEntries* table_ = nullptr;
    Win32Platform platform_{edition::EnglishProfile()};
};

TEST_F(UserLocale, TheNumberFormatHasTheLocalesSeparators) {
    const automation::NumberFormat format = platform_.UserNumberFormat();
    EXPECT_EQ(format.decimal_separator, table_->format.decimal_separator);
    EXPECT_EQ(format.group_separator, table_->format.group_separator);
}

TEST_F(UserLocale, EveryEntryPutIntoThePromptReadsAsTheTableSays) {
    for (const entries::NumberEntry& entry : table_->entries) {
        if (!entries::TypedIntoThePrompt(entry)) continue;
        SCOPED_TRACE(entries::Shown(entry.text));
        // As a paste puts it there, which brings tabs as well.
        const std::wstring entered = windows::Widen(entry.text);
        TimerDialogDriver driver(kWideCaption, IDC_ENTRY, [&entered](HWND dialog) {
            SendDlgItemMessageW(dialog, IDC_ENTRY, EM_REPLACESEL, FALSE,
                                reinterpret_cast<LPARAM>(entered.c_str()));
            PostMessageW(GetDlgItem(dialog, IDOK), BM_CLICK, 0, 0);
        });
        const auto answer =
            platform_.AskText("Please enter a density value for Bolt.par", kCaption);
        ASSERT_TRUE(answer);
        EXPECT_EQ(answer.value(), entry.text);
        EXPECT_TRUE(entries::ReadAsExpected(
            automation::ReadNumber(answer.value(), platform_.UserNumberFormat(), kWording), entry,
            kWording));
    }
}

}  // namespace
}  // namespace tolvane::win32
