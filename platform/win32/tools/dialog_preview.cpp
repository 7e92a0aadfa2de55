// Shows the density prompt of one edition as the programs show it, for screenshots and for
// trying the dialog by hand; prints the answer, or "(cancel)", in UTF-8.
//   dialog_preview.exe [english|german] [DOCUMENT]
#include <windows.h>

#include <cstdio>
#include <string>

#include "edition/edition_profile.h"
#include "platform/win32/wide_text.h"
#include "platform/win32/win32_platform.h"

namespace {

using tolvane::edition::EditionProfile;

struct Arguments {
    const EditionProfile* profile = &tolvane::edition::EnglishProfile();
    std::string document = "Bolt.par";
};

Arguments ReadArguments() {
    Arguments arguments;
    int count = 0;
    LPWSTR* const words = CommandLineToArgvW(GetCommandLineW(), &count);
    if (words == nullptr) return arguments;
    if (count > 1 && std::wstring(words[1]) == L"german") {
        arguments.profile = &tolvane::edition::GermanProfile();
    }
    if (count > 2) arguments.document = tolvane::win32::Narrow(words[2]);
    LocalFree(words);
    return arguments;
}

}  // namespace

int wmain() {
    const Arguments arguments = ReadArguments();
    const EditionProfile& profile = *arguments.profile;
    tolvane::win32::Win32Platform platform(profile);
    const auto answer =
        platform.AskText(profile.DensityPrompt + arguments.document, profile.DensityCaption);
    if (!answer) {
        std::printf("(failed 0x%08X)\n", static_cast<unsigned>(answer.failure().number));
        return 1;
    }
    std::printf("%s\n", answer.value().empty() ? "(cancel)" : answer.value().c_str());
    return 0;
}
