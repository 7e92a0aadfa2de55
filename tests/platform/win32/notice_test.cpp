// Notices as real message boxes: the texts arrive unchanged in UTF-16, one OK closes them, and
// they come to the foreground without staying on top of every other window.
#include <gtest/gtest.h>

#include "edition/edition_profile.h"
#include "platform/win32/win32_platform.h"
#include "tests/platform/win32/timer_dialog_driver.h"

namespace tolvane::win32 {
namespace {

using platform::NoticeKind;
using testing::TimerDialogDriver;
using testing::WindowText;

// The static control that holds a message box's text.
constexpr int kMessageText = 0xFFFF;

TEST(Notice, ShowsTextAndCaptionExactlyInTheForegroundAndClosesWithOk) {
    struct Case {
        NoticeKind kind;
        const char* caption;
        const wchar_t* wide_caption;
        const char* text;
        const wchar_t* wide_text;
    };
    const Case cases[] = {
        {NoticeKind::Error, "Error", L"Error", "Assembly hat keine Eintr\xC3\xA4ge !",
         L"Assembly hat keine Einträge !"},
        {NoticeKind::Information, "Tolvane_ohne", L"Tolvane_ohne", "Tolvane is complete.",
         L"Tolvane is complete."},
    };
    Win32Platform platform(edition::GermanProfile());
    for (const Case& c : cases) {
        std::wstring text;
        LONG_PTR extended_style = 0;
        bool in_front = false;
        TimerDialogDriver driver(c.wide_caption, kMessageText, [&](HWND box) {
            text = WindowText(GetDlgItem(box, kMessageText));
            extended_style = GetWindowLongPtrW(box, GWL_EXSTYLE);
            in_front = GetForegroundWindow() == box;
            PostMessageW(GetDlgItem(box, IDOK), BM_CLICK, 0, 0);
        });
        EXPECT_TRUE(platform.ShowNotice(c.text, c.kind, c.caption));
        ASSERT_TRUE(driver.Acted()) << c.caption;
        EXPECT_EQ(text, c.wide_text);
        EXPECT_EQ(extended_style & WS_EX_TOPMOST, 0) << c.caption;
        EXPECT_TRUE(in_front) << c.caption;
    }
}

}  // namespace
}  // namespace tolvane::win32
