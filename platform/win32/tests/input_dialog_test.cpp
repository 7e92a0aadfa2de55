// The density prompt on real windows: its texts, the focus, and each way of closing it.
#include <gtest/gtest.h>

#include "dialog_driver.h"
#include "platform/win32/input_dialog_ids.h"
#include "platform/win32/win32_platform.h"

namespace tolvane::win32 {
namespace {

using testing::DialogDriver;
using testing::WindowText;

// AskText takes the narrow form and the window's title is compared with the wide one, so both must
// change together.
constexpr char kCaption[] = "Physikalische Eigenschaften";
constexpr wchar_t kWideCaption[] = L"Physikalische Eigenschaften";
// The superscript three is spelled as its two UTF-8 bytes; the blank after them ends the escape,
// which would otherwise take in the next word's "e" as a hex digit.
constexpr char kPrompt[] = "Bitte Dichte in kg/m\xC2\xB3 eingeben Grundplatte.par";

// Posted rather than sent, so that the dialog's message loop fetches the keys and turns Enter into
// IDOK and Esc into IDCANCEL.
void PressKey(HWND dialog, WPARAM key) {
    const HWND entry = GetDlgItem(dialog, IDC_ENTRY);
    PostMessageW(entry, WM_KEYDOWN, key, 1);
    PostMessageW(entry, WM_KEYUP, key, 0xC0000001);
}

void Click(HWND dialog, int button) { PostMessageW(GetDlgItem(dialog, button), BM_CLICK, 0, 0); }

TEST(InputDialog, ShowsCaptionAndPromptWithTheFocusInTheEmptyEntry) {
    Win32Platform platform;
    std::wstring caption, prompt, entry;
    bool entry_has_focus = false;
    DialogDriver driver(kWideCaption, IDC_ENTRY, [&](HWND dialog) {
        caption = WindowText(dialog);
        prompt = WindowText(GetDlgItem(dialog, IDC_PROMPT));
        entry = WindowText(GetDlgItem(dialog, IDC_ENTRY));
        // GetFocus sees only the calling thread's focus, so the check needs the callback to run on
        // the dialog's thread.
        entry_has_focus = GetFocus() == GetDlgItem(dialog, IDC_ENTRY);
        Click(dialog, IDCANCEL);
    });

    ASSERT_TRUE(platform.AskText(kPrompt, kCaption));

    // Had the callback not run, `entry` would still be empty and its check below would pass
    // without a dialog.
    ASSERT_TRUE(driver.acted());
    EXPECT_EQ(caption, kWideCaption);
    EXPECT_EQ(prompt, L"Bitte Dichte in kg/m³ eingeben Grundplatte.par");
    EXPECT_EQ(entry, L"");
    EXPECT_TRUE(entry_has_focus);
}

TEST(InputDialog, OkGivesTheEntryAndCancelGivesEmptyText) {
    struct Case {
        const char* name;
        std::function<void(HWND)> close;
        std::string answer;
    };
    const Case cases[] = {
        {"Enter", [](HWND dialog) { PressKey(dialog, VK_RETURN); }, "2,5 \xC3\xA4"},
        {"OK button", [](HWND dialog) { Click(dialog, IDOK); }, "2,5 \xC3\xA4"},
        {"Esc", [](HWND dialog) { PressKey(dialog, VK_ESCAPE); }, ""},
        {"Cancel button", [](HWND dialog) { Click(dialog, IDCANCEL); }, ""},
        {"close box", [](HWND dialog) { PostMessageW(dialog, WM_SYSCOMMAND, SC_CLOSE, 0); }, ""},
    };
    Win32Platform platform;
    for (const Case& c : cases) {
        DialogDriver driver(kWideCaption, IDC_ENTRY, [&c](HWND dialog) {
            // Filled before each way of closing, so that the last three cases show typed text
            // being dropped.
            SetDlgItemTextW(dialog, IDC_ENTRY, L"2,5 ä");
            c.close(dialog);
        });
        const auto answer = platform.AskText(kPrompt, kCaption);
        ASSERT_TRUE(answer) << c.name;
        EXPECT_EQ(answer.value(), c.answer) << c.name;
    }
}

}  // namespace
}  // namespace tolvane::win32
