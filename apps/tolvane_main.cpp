// Tolvane.exe: the English edition, density in pounds per cubic inch.
#include <windows.h>

#include "apps/run_program.h"

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int) {
    return tolvane::apps::RunProgram(tolvane::edition::EnglishProfile());
}
