// Tolvane_ohne.exe: the German edition, density in kilograms per cubic metre.
#include <windows.h>

#include "apps/run_program.h"

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int) {
    return tolvane::apps::RunProgram(tolvane::edition::GermanProfile());
}
