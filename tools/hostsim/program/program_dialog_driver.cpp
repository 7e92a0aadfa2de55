// Finds the program's dialogs among the top-level windows, waits until each is complete, reads
// its texts and icon, answers it with BM_CLICK and waits until it has gone.
#include "tools/hostsim/program/program_dialog_driver.h"

#include <cstdio>
#include <cwchar>

#include "host/com/apartment.h"
#include "platform/win32/input_dialog_ids.h"
#include "tools/hostsim/program/notice_icon.h"
#include "tools/hostsim/program/screen_image.h"
#include "windows/wide_text.h"

namespace tolvane::hostsim {

namespace {

constexpr int kMessageTextId = 0xFFFF;
constexpr int kIconIds[] = {20, 1088};  // the message box's icon on Windows and under Wine
constexpr DWORD kPollMs = 20;
constexpr DWORD kAnswerMs = 1000;
// However long the program was busy before, its window answers well within this.
constexpr ULONGLONG kAnsweringLimitMs = 30000;
constexpr ULONGLONG kDialogLimitMs = 5000;
constexpr ULONGLONG kCloseLimitMs = 10000;
constexpr DWORD kPaintMs = 300;

enum class DialogKind { Unknown, Notice, Prompt };

DialogKind KindOf(HWND dialog) {
    if (GetDlgItem(dialog, IDC_ENTRY) && GetDlgItem(dialog, IDC_PROMPT)) return DialogKind::Prompt;
    if (GetDlgItem(dialog, kMessageTextId)) return DialogKind::Notice;
    return DialogKind::Unknown;
}

struct DialogSearch {
    DWORD process;
    HWND found;
};

BOOL CALLBACK FindProgramDialog(HWND window, LPARAM context) {
    auto& search = *reinterpret_cast<DialogSearch*>(context);
    DWORD owner = 0;
    GetWindowThreadProcessId(window, &owner);
    if (owner != search.process || !IsWindowVisible(window)) return TRUE;
    wchar_t class_name[8] = {};
    GetClassNameW(window, class_name, 8);
    if (std::wcscmp(class_name, L"#32770") != 0) return TRUE;
    search.found = window;
    return FALSE;
}

// Sends a message to a window of the program and waits for its answer. A program that was
// busy for a while counts as not responding for some seconds more, and a message it has not
// taken yet times out: each such send is tried again until the window answers, is gone or the
// limit passes. False when it never answered.
bool SendAnswered(HWND window, UINT message, WPARAM wparam, LPARAM lparam, DWORD_PTR* answer) {
    const ULONGLONG deadline = GetTickCount64() + kAnsweringLimitMs;
    for (;;) {
        DWORD_PTR result = 0;
        if (SendMessageTimeoutW(window, message, wparam, lparam, SMTO_NORMAL, kAnswerMs, &result)) {
            if (answer != nullptr) *answer = result;
            return true;
        }
        if (!IsWindow(window) || GetTickCount64() >= deadline) return false;
        Sleep(kPollMs);
    }
}

// A window's text, read with WM_GETTEXT since the window belongs to another process.
std::string TextOf(HWND window) {
    DWORD_PTR length = 0;
    if (!SendAnswered(window, WM_GETTEXTLENGTH, 0, 0, &length)) return {};
    std::wstring text(length + 1, L'\0');
    DWORD_PTR copied = 0;
    if (!SendAnswered(window, WM_GETTEXT, text.size(), reinterpret_cast<LPARAM>(text.data()),
                      &copied)) {
        return {};
    }
    text.resize(copied);
    return windows::Narrow(text);
}

// Posted: the click ends the dialog's modal loop, which need not finish before we go on.
void Click(HWND button) { PostMessageW(button, BM_CLICK, 0, 0); }

// The text goes in whole, with the caret after it as typing leaves it.
void Type(HWND entry, const std::string& text) {
    const std::wstring typed = windows::Widen(text);
    SendAnswered(entry, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(typed.c_str()), nullptr);
    SendAnswered(entry, EM_SETSEL, typed.size(), typed.size(), nullptr);
}

HWND IconControl(HWND notice) {
    for (const int id : kIconIds) {
        if (HWND icon = GetDlgItem(notice, id)) return icon;
    }
    return nullptr;
}

// The icon is read once it has been painted; a message box is drawn just after it shows.
std::optional<std::string> ReadIconKind(HWND notice) {
    const ULONGLONG deadline = GetTickCount64() + kDialogLimitMs;
    HWND icon = nullptr;
    for (;;) {
        if (!icon) icon = IconControl(notice);
        if (icon) {
            if (auto kind = NoticeIconKind(icon)) return kind;
        }
        if (GetTickCount64() >= deadline) return std::nullopt;
        Sleep(kPollMs);
    }
}

}  // namespace

ProgramDialogDriver::ProgramDialogDriver(DWORD program_process, DriverSettings settings,
                                         RunRecord& record, ProgressClock& progress)
    : program_process_(program_process),
      settings_(std::move(settings)),
      record_(record),
      progress_(progress),
      thread_(CreateThread(nullptr, 0, &ProgramDialogDriver::ThreadStart, this, 0, nullptr)) {}

ProgramDialogDriver::~ProgramDialogDriver() { Stop(); }

DWORD WINAPI ProgramDialogDriver::ThreadStart(void* driver) {
    static_cast<ProgramDialogDriver*>(driver)->Run();
    return 0;
}

void ProgramDialogDriver::Stop() {
    stopping_ = true;
    if (thread_) WaitForSingleObject(thread_.get(), INFINITE);
    thread_.reset();
}

void ProgramDialogDriver::Run() {
    // The PNG encoder needs the thread in the multithreaded apartment.
    std::optional<com::ApartmentGuard> apartment;
    if (settings_.picture_directory) apartment.emplace(com::Apartment::MultiThreaded);
    while (HWND dialog = WaitForDialog()) {
        progress_.Moved();
        Answer(dialog);
        progress_.Moved();
        WaitUntilClosed(dialog);
        progress_.Moved();
    }
}

// The next complete dialog of the program; null once the driver is stopped.
HWND ProgramDialogDriver::WaitForDialog() {
    HWND incomplete = nullptr;
    ULONGLONG incomplete_since = 0;
    while (!stopping_) {
        DialogSearch search{program_process_, nullptr};
        EnumWindows(FindProgramDialog, reinterpret_cast<LPARAM>(&search));
        if (search.found && KindOf(search.found) != DialogKind::Unknown) return search.found;
        if (search.found && search.found != incomplete) {
            incomplete = search.found;
            incomplete_since = GetTickCount64();
        } else if (search.found && GetTickCount64() - incomplete_since > kDialogLimitMs) {
            record_.AddViolation("a dialog that is neither a message box nor the density prompt: " +
                                 TextOf(search.found));
            PostMessageW(search.found, WM_CLOSE, 0, 0);
            WaitUntilClosed(search.found);
        }
        Sleep(kPollMs);
    }
    return nullptr;
}

void ProgramDialogDriver::Answer(HWND dialog) {
    if (KindOf(dialog) == DialogKind::Prompt) {
        AnswerPrompt(dialog);
    } else {
        AnswerNotice(dialog);
    }
}

void ProgramDialogDriver::AnswerNotice(HWND dialog) {
    const std::string caption = TextOf(dialog);
    const std::string text = TextOf(GetDlgItem(dialog, kMessageTextId));
    const std::optional<std::string> kind = ReadIconKind(dialog);
    if (!kind) {
        record_.AddViolation(
            "a message box whose icon is neither the stop nor the information "
            "icon: " +
            text);
    }
    SavePicture(dialog, kind ? kind->c_str() : "notice");
    record_.Notice(kind.value_or("unknown"), caption, text);
    HWND ok = GetDlgItem(dialog, IDOK);
    Click(ok ? ok : GetDlgItem(dialog, IDCANCEL));
}

void ProgramDialogDriver::AnswerPrompt(HWND dialog) {
    const std::string caption = TextOf(dialog);
    const std::string prompt = TextOf(GetDlgItem(dialog, IDC_PROMPT));
    ++prompts_shown_;
    if (settings_.prompt_shown) settings_.prompt_shown(prompts_shown_);
    // Answers run out as a person's patience does: every further prompt is cancelled.
    std::optional<std::string> answer;
    if (answers_given_ < settings_.answers.size()) answer = settings_.answers[answers_given_++];
    if (answer) {
        Type(GetDlgItem(dialog, IDC_ENTRY), *answer);
        progress_.Moved();
    }
    SavePicture(dialog, "prompt");
    record_.Prompt(caption, prompt, answer);
    Click(GetDlgItem(dialog, answer ? IDOK : IDCANCEL));
}

void ProgramDialogDriver::SavePicture(HWND dialog, const char* what) {
    if (!settings_.picture_directory) return;
    RedrawWindow(dialog, nullptr, nullptr,
                 RDW_INVALIDATE | RDW_FRAME | RDW_UPDATENOW | RDW_ALLCHILDREN);
    Sleep(kPaintMs);  // the program puts its painting on the screen in its own time
    RECT area{};
    GetWindowRect(dialog, &area);
    const auto image = CaptureScreen(area);
    char name[64];
    std::snprintf(name, sizeof name, "%02u-%s.png", static_cast<unsigned>(++pictures_saved_), what);
    const std::wstring path = *settings_.picture_directory + L"\\" + windows::Widen(name);
    const auto failure =
        image ? SavePng(*image, path) : std::optional<std::string>("Reading the screen failed");
    if (failure) record_.AddViolation("picture " + std::string(name) + ": " + *failure);
}

void ProgramDialogDriver::WaitUntilClosed(HWND dialog) {
    const ULONGLONG deadline = GetTickCount64() + kCloseLimitMs;
    while (IsWindow(dialog) && IsWindowVisible(dialog)) {
        if (GetTickCount64() >= deadline) {
            record_.AddViolation("a dialog did not close when answered: " + TextOf(dialog));
            return;
        }
        Sleep(kPollMs);
    }
}

}  // namespace tolvane::hostsim
