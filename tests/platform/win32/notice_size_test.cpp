// Notices that show a host's text, at the worst the host can give, as real message boxes: each
// fits the work area that the system reports, its OK button within reach, in both editions.
// A host's text that is not cut is shown once as well, to show that the measure can fail.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "edition/edition_profile.h"
#include "host/automation/host_text.h"
#include "platform/win32/win32_platform.h"
#include "tests/platform/win32/timer_dialog_driver.h"
#include "windows/wide_text.h"

namespace tolvane::win32 {
namespace {

using automation::ShownHostText;
using edition::EditionProfile;
using platform::NoticeKind;
using testing::TimerDialogDriver;
using windows::Widen;

// The static control that holds a message box's text.
constexpr int kMessageText = 0xFFFF;

std::string Repeated(const std::string& part, std::size_t times) {
    std::string text;
    for (std::size_t i = 0; i < times; ++i) text += part;
    return text;
}

// What hostile hosts give, far beyond every bound: the widest Latin letter with and without
// blanks, lines as many as characters, ideographs, and NULs.
const std::vector<std::pair<const char*, std::string>>& HostileTexts() {
    static const std::vector<std::pair<const char*, std::string>> texts = {
        {"wide letters and blanks", Repeated("WWWWWWW ", 12500)},
        {"wide letters without a blank", std::string(100000, 'W')},
        {"a line for each few letters", Repeated("WWWW\n", 20000)},
        {"long lines", Repeated(Repeated("WWWWWWW ", 10) + "\r\n", 2000)},
        {"ideographs", Repeated("\xE6\xBC\xA2", 100000)},
        {"NULs", std::string(100000, '\0')},
    };
    return texts;
}

struct Placement {
    RECT box{};
    RECT ok{};
    RECT work{};
};

// Shows the notice and reads where its box and OK button lie and the work area of its monitor.
Placement PlacementOf(const EditionProfile& profile, const std::string& text,
                      const std::string& caption) {
    Win32Platform platform(profile);
    Placement placement;
    TimerDialogDriver driver(Widen(caption), kMessageText, [&](HWND box) {
        GetWindowRect(box, &placement.box);
        GetWindowRect(GetDlgItem(box, IDOK), &placement.ok);
        MONITORINFO monitor{};
        monitor.cbSize = sizeof monitor;
        GetMonitorInfoW(MonitorFromWindow(box, MONITOR_DEFAULTTONEAREST), &monitor);
        placement.work = monitor.rcWork;
        PostMessageW(GetDlgItem(box, IDOK), BM_CLICK, 0, 0);
    });
    EXPECT_TRUE(platform.ShowNotice(text, NoticeKind::Error, caption));
    EXPECT_TRUE(driver.Acted()) << "no notice showed";
    return placement;
}

bool Holds(const RECT& outer, const RECT& inner) {
    return inner.left >= outer.left && inner.top >= outer.top && inner.right <= outer.right &&
           inner.bottom <= outer.bottom;
}

std::string SizeOf(const RECT& area) {
    return std::to_string(area.right - area.left) + "x" + std::to_string(area.bottom - area.top);
}

TEST(NoticeSize, WorkAreaComesFromTheSystem) {
    RECT work{};
    ASSERT_TRUE(SystemParametersInfoW(SPI_GETWORKAREA, 0, &work, 0));
    EXPECT_GT(work.right - work.left, 0);
    EXPECT_GT(work.bottom - work.top, 0);
}

// Every notice that joins the edition's text with a host's name or description, with the
// longest the host can reach: a name and a description at once where a notice shows both.
TEST(NoticeSize, EveryNoticeWithAHostsTextFitsTheWorkArea) {
    for (const EditionProfile* profile : {&edition::EnglishProfile(), &edition::GermanProfile()}) {
        const EditionProfile& p = *profile;
        const std::string failure_caption = p.AppTitle + p.FailureCaptionSuffix;
        for (const auto& [kind, hostile] : HostileTexts()) {
            const std::string host_text = ShownHostText(hostile);
            const std::pair<std::string, std::string> notices[] = {
                {p.UserDefinedNotice + host_text, p.InfoCaption},
                {p.ComputeFailedText + host_text + "\n" + host_text, failure_caption},
                {p.WalkFailedText + host_text, p.ErrorCaption},
                {host_text, p.ErrorCaption},
            };
            for (const auto& [text, caption] : notices) {
                SCOPED_TRACE(p.AppTitle + ", " + kind + ": " + text.substr(0, 80));
                const Placement placement = PlacementOf(p, text, caption);
                EXPECT_TRUE(Holds(placement.work, placement.box))
                    << "a box of " << SizeOf(placement.box) << " in a work area of "
                    << SizeOf(placement.work);
                EXPECT_TRUE(Holds(placement.work, placement.ok)) << "the OK button is out of reach";
            }
        }
    }
}

TEST(NoticeSize, AHostsTextThatIsNotCutWouldNotFit) {
    const EditionProfile& p = edition::EnglishProfile();
    const Placement placement =
        PlacementOf(p, p.WalkFailedText + Repeated("Fehler ", 1500), p.ErrorCaption);
    EXPECT_FALSE(Holds(placement.work, placement.box)) << "a box of " << SizeOf(placement.box);
}

}  // namespace
}  // namespace tolvane::win32
