// A library of the tests' own, loaded beside the statically linked test program: a module of
// the process that is not the program's image. Its fill-in only counts its calls, so that a
// call which should never have been made shows in the count instead of crashing or hanging.
#include <windows.h>

namespace {

LONG fill_in_calls = 0;

}  // namespace

extern "C" {

__declspec(dllexport) HRESULT WINAPI RecordFillIn(EXCEPINFO*) {
    InterlockedIncrement(&fill_in_calls);
    return S_OK;
}

__declspec(dllexport) LONG WINAPI RecordedFillIns() { return fill_in_calls; }
}
