// The density prompt on real windows: its texts, the focus, each way of closing it, its size
// with long names, the edition's button labels, and its place among the windows.
#include <gtest/gtest.h>

#include "edition/edition_profile.h"
#include "platform/win32/input_dialog_ids.h"
#include "platform/win32/win32_platform.h"
#include "tests/platform/win32/timer_dialog_driver.h"
#include "windows/unique_owners.h"
#include "windows/wide_text.h"

namespace tolvane::win32 {
namespace {

using edition::EditionProfile;
using edition::EnglishProfile;
using edition::GermanProfile;
using testing::TimerDialogDriver;
using testing::WindowText;

// The same caption twice: the UTF-8 form goes to AskText, and the wide form is what the driver
// looks for among the open dialogs. Change both together, or the driver will not find the prompt.
constexpr char kCaption[] = "Physikalische Eigenschaften";
constexpr wchar_t kWideCaption[] = L"Physikalische Eigenschaften";
// \xC2\xB3 is the superscript three in UTF-8. The blank after it also ends the hex escape, which
// would otherwise run on into the "e" of the next word.
constexpr char kPrompt[] = "Bitte Dichte in kg/m\xC2\xB3 eingeben Grundplatte.par";

// Posts the key to the entry, where a user's typing would land. It has to pass through the
// dialog's message loop, because that is where Enter and Esc become the OK and Cancel commands; a
// sent message would go straight to the entry and skip this step. The last arguments are the key
// data: a repeat count of 1, and for the release also the two top bits, which say that the key was
// down and is now going up.
void PressKey(HWND dialog, WPARAM key) {
    const HWND entry = GetDlgItem(dialog, IDC_ENTRY);
    PostMessageW(entry, WM_KEYDOWN, key, 1);
    PostMessageW(entry, WM_KEYUP, key, 0xC0000001);
}

// Posted, not sent, so the driver's action can finish reading the dialog before the click is
// handled.
void Click(HWND dialog, int button) { PostMessageW(GetDlgItem(dialog, button), BM_CLICK, 0, 0); }

TEST(InputDialog, ShowsCaptionAndPromptWithTheFocusInTheEmptyEntry) {
    Win32Platform platform(GermanProfile());
    std::wstring caption, prompt, entry;
    bool entry_has_focus = false;
    // The driver must exist before AskText is called, since that call returns only when the dialog
    // has closed. The action runs inside it, from a timer, and copies what it sees into the locals
    // above for the checks that follow.
    TimerDialogDriver driver(kWideCaption, IDC_ENTRY, [&](HWND dialog) {
        caption = WindowText(dialog);
        prompt = WindowText(GetDlgItem(dialog, IDC_PROMPT));
        entry = WindowText(GetDlgItem(dialog, IDC_ENTRY));
        entry_has_focus = GetFocus() == GetDlgItem(dialog, IDC_ENTRY);
        Click(dialog, IDCANCEL);
    });

    // A cancelled prompt is still a successful outcome, so this holds although the action clicks
    // Cancel.
    ASSERT_TRUE(platform.AskText(kPrompt, kCaption));

    // Comes before the comparisons because the entry's expected text is empty, which is also the
    // local's initial value: without this check it would match even if the action had not run.
    ASSERT_TRUE(driver.Acted());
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
    // The first two ways confirm and must give the entry as UTF-8, with \xC3\xA4 for the ä. The
    // other three dismiss the dialog and must give an empty text.
    const Case cases[] = {
        {"Enter", [](HWND dialog) { PressKey(dialog, VK_RETURN); }, "2,5 \xC3\xA4"},
        {"OK button", [](HWND dialog) { Click(dialog, IDOK); }, "2,5 \xC3\xA4"},
        {"Esc", [](HWND dialog) { PressKey(dialog, VK_ESCAPE); }, ""},
        {"Cancel button", [](HWND dialog) { Click(dialog, IDCANCEL); }, ""},
        {"close box", [](HWND dialog) { PostMessageW(dialog, WM_SYSCOMMAND, SC_CLOSE, 0); }, ""},
    };
    Win32Platform platform(GermanProfile());
    for (const Case& c : cases) {
        TimerDialogDriver driver(kWideCaption, IDC_ENTRY, [&c](HWND dialog) {
            // The entry is filled in every case, so an empty answer shows that dismissing the
            // dialog drops what was typed, not that nothing was there.
            SetDlgItemTextW(dialog, IDC_ENTRY, L"2,5 ä");
            c.close(dialog);
        });
        const auto answer = platform.AskText(kPrompt, kCaption);
        ASSERT_TRUE(answer) << c.name;
        EXPECT_EQ(answer.value(), c.answer) << c.name;
    }
}

TEST(InputDialog, LabelsItsButtonsInTheEditionsLanguage) {
    const struct {
        const EditionProfile& profile;
        const char* caption;
        const wchar_t* wide_caption;
        const wchar_t* ok;
        const wchar_t* cancel;
    } cases[] = {
        {EnglishProfile(), "Physical Properties", L"Physical Properties", L"OK", L"Cancel"},
        {GermanProfile(), kCaption, kWideCaption, L"OK", L"Abbrechen"},
    };
    for (const auto& c : cases) {
        // The edition reaches the dialog through the platform's constructor, hence one platform a
        // case. The prompt stays German in both, so the labels cannot follow from its language.
        Win32Platform platform(c.profile);
        std::wstring ok, cancel;
        TimerDialogDriver driver(c.wide_caption, IDC_ENTRY, [&](HWND dialog) {
            ok = WindowText(GetDlgItem(dialog, IDOK));
            cancel = WindowText(GetDlgItem(dialog, IDCANCEL));
            Click(dialog, IDCANCEL);
        });
        ASSERT_TRUE(platform.AskText(kPrompt, c.caption));
        ASSERT_TRUE(driver.Acted()) << c.caption;
        EXPECT_EQ(ok, c.ok);
        EXPECT_EQ(cancel, c.cancel);
    }
}

// A window's rectangle in the client coordinates of `dialog`.
RECT PlaceIn(HWND dialog, HWND window) {
    RECT place{};
    GetWindowRect(window, &place);
    // Mapping from nullptr means from screen coordinates. The count of 2 has the RECT converted as
    // two points, its top left and bottom right corners.
    MapWindowPoints(nullptr, dialog, reinterpret_cast<POINT*>(&place), 2);
    return place;
}

// Shared edges count as inside, so a rectangle holds itself.
bool Holds(const RECT& outer, const RECT& inner) {
    return inner.left >= outer.left && inner.top >= outer.top && inner.right <= outer.right &&
           inner.bottom <= outer.bottom;
}

// The space the control's text needs in the control's font, wrapped at the control's width
// as a static control with SS_EDITCONTROL wraps it.
RECT NeededFor(HWND control) {
    // A new memory DC starts with the system's default font, so the control's own font is selected
    // before measuring; otherwise the size would belong to other letters. The selection is
    // declared after the DC and is therefore destroyed before it.
    const windows::UniqueHdc dc(CreateCompatibleDC(nullptr));
    const auto font = reinterpret_cast<HGDIOBJ>(SendMessageW(control, WM_GETFONT, 0, 0));
    const windows::UniqueSelectObject selected = windows::SelectInto(dc.get(), font);
    RECT client{};
    GetClientRect(control, &client);
    // Only the width is given. DT_CALCRECT draws nothing and moves the bottom down to the height
    // that the wrapped lines take. DT_NOPREFIX counts an ampersand in a name as a character of its
    // own, not as an underline mark.
    RECT needed{0, 0, client.right, 0};
    const std::wstring text = WindowText(control);
    DrawTextW(dc.get(), text.c_str(), -1, &needed,
              DT_CALCRECT | DT_WORDBREAK | DT_EDITCONTROL | DT_NOPREFIX | DT_EXPANDTABS);
    return needed;
}

TEST(InputDialog, GrowsToShowTheWholePromptOfTheLongestNames) {
    const std::string with_blanks =
        "Grundplatte links mit Bohrungen fuer die Lagerbloecke der Antriebswelle Stufe 2 "
        "Variante B nach Aenderung 14 vom Maerz mit verstaerkten Rippen und Senkungen fuer "
        "Zylinderschrauben ISO 4762 M8 sowie Passbohrungen fuer Zylinderstifte D10 mm, "
        "geschweisst.par";
    // The same name with underscores for blanks. The first can wrap between words, while this one
    // has to be broken inside its one long word.
    const std::string without_blanks =
        "Grundplatte_links_mit_Bohrungen_fuer_die_Lagerbloecke_der_Antriebswelle_Stufe_2_"
        "Variante_B_nach_Aenderung_14_vom_Maerz_mit_verstaerkten_Rippen_und_Senkungen_fuer_"
        "Zylinderschrauben_ISO_4762_M8_sowie_Passbohrungen_fuer_Zylinderstifte_D10_mm,_"
        "geschweisst.par";
    // Guards the literals: an edit that shortens either name would make the test easier without
    // failing it.
    ASSERT_EQ(with_blanks.size(), 255u);
    ASSERT_EQ(without_blanks.size(), 255u);
    const struct {
        const EditionProfile& profile;
        std::string prompt;
        const char* caption;
        const wchar_t* wide_caption;
    } cases[] = {
        {EnglishProfile(), "Please enter a density value for " + with_blanks, "Physical Properties",
         L"Physical Properties"},
        {EnglishProfile(), "Please enter a density value for " + without_blanks,
         "Physical Properties", L"Physical Properties"},
        {GermanProfile(), "Bitte Dichte in kg/m\xC2\xB3 eingeben " + with_blanks, kCaption,
         kWideCaption},
        {GermanProfile(), "Bitte Dichte in kg/m\xC2\xB3 eingeben " + without_blanks, kCaption,
         kWideCaption},
    };
    for (const auto& c : cases) {
        Win32Platform platform(c.profile);
        std::wstring shown;
        RECT text_area{}, needed{}, client{}, entry{}, ok{}, cancel{}, frame{};
        MONITORINFO monitor{};
        // GetMonitorInfoW needs the structure's size filled in beforehand and fails without it.
        monitor.cbSize = sizeof monitor;
        TimerDialogDriver driver(c.wide_caption, IDC_ENTRY, [&](HWND dialog) {
            const HWND prompt = GetDlgItem(dialog, IDC_PROMPT);
            shown = WindowText(prompt);
            // Both this and the client area start at 0,0 in the prompt control. They are later
            // moved by the same offset, so comparing them is unaffected: with the prompt at 10,12,
            // an area of 200 by 90 becomes 10,12 to 210,102.
            needed = NeededFor(prompt);
            GetClientRect(prompt, &text_area);
            GetClientRect(dialog, &client);
            entry = PlaceIn(dialog, GetDlgItem(dialog, IDC_ENTRY));
            ok = PlaceIn(dialog, GetDlgItem(dialog, IDOK));
            cancel = PlaceIn(dialog, GetDlgItem(dialog, IDCANCEL));
            const RECT prompt_place = PlaceIn(dialog, prompt);
            // From here on, the text area in the dialog's coordinates.
            OffsetRect(&text_area, prompt_place.left, prompt_place.top);
            OffsetRect(&needed, prompt_place.left, prompt_place.top);
            GetWindowRect(dialog, &frame);
            GetMonitorInfoW(MonitorFromWindow(dialog, MONITOR_DEFAULTTONEAREST), &monitor);
            Click(dialog, IDCANCEL);
        });
        ASSERT_TRUE(platform.AskText(c.prompt, c.caption));
        ASSERT_TRUE(driver.Acted()) << c.prompt;

        EXPECT_EQ(windows::Narrow(shown), c.prompt);
        EXPECT_TRUE(Holds(text_area, needed))
            << c.prompt << "\nneeds " << needed.right - needed.left << "x"
            << needed.bottom - needed.top << ", has " << text_area.right - text_area.left << "x"
            << text_area.bottom - text_area.top;
        // Makes sure that the case is a real test of growth, since a text of one line would fit a
        // prompt that had not grown.
        EXPECT_GT(needed.bottom - needed.top, 50) << "a long name takes several lines";
        for (const RECT* control : {&text_area, &entry, &ok, &cancel}) {
            EXPECT_TRUE(Holds(client, *control)) << c.prompt;
        }
        // The layout that growth must keep: the entry starts at or below the text's lower edge,
        // and both buttons start at or beyond its right edge, so a taller prompt covers none of
        // them.
        EXPECT_GE(entry.top, text_area.bottom) << c.prompt;
        EXPECT_GE(ok.left, text_area.right) << c.prompt;
        EXPECT_GE(cancel.left, text_area.right) << c.prompt;
        // Frame and work area are both in screen coordinates, unlike the rectangles above, which
        // are relative to the dialog.
        EXPECT_TRUE(Holds(monitor.rcWork, frame)) << c.prompt;
    }
}

TEST(InputDialog, ComesToTheForegroundWithoutStayingOnTop) {
    Win32Platform platform(EnglishProfile());
    LONG_PTR extended_style = 0;
    bool in_front = false;
    TimerDialogDriver driver(L"Physical Properties", IDC_ENTRY, [&](HWND dialog) {
        // Style and foreground are read while the dialog is open, as its handle is no longer valid
        // once AskText has returned.
        extended_style = GetWindowLongPtrW(dialog, GWL_EXSTYLE);
        in_front = GetForegroundWindow() == dialog;
        Click(dialog, IDCANCEL);
    });
    ASSERT_TRUE(
        platform.AskText("Please enter a density value for Bolt.par", "Physical Properties"));
    ASSERT_TRUE(driver.Acted());
    EXPECT_EQ(extended_style & WS_EX_TOPMOST, 0);
    EXPECT_TRUE(in_front);
}

}  // namespace
}  // namespace tolvane::win32
