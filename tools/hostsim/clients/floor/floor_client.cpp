// floor_client.exe: the calls a run of the program made, made again on the same host with no
// logic of their own: the floor under the program's time over COM. Started by hostsim as the
// program; TOLVANE_FLOOR_RECORD names the record of the program's calls (hostsim
// --call-record), TOLVANE_FLOOR_OUTPUT the file for its own figures: the steps replayed, the
// calls that failed, and the time of one trivial round trip (IDispatch::GetTypeInfoCount).
#include <windows.h>
#include <wrl/client.h>

#include <filesystem>
#include <fstream>
#include <vector>

#include <nlohmann/json.hpp>

#include "host/com/apartment.h"
#include "tools/hostsim/clients/floor/replay.h"
#include "tools/hostsim/clients/floor/replay_steps.h"
#include "tools/hostsim/clients/running_host.h"

namespace {

using Microsoft::WRL::ComPtr;
using tolvane::floor::Replay;
using tolvane::floor::Step;

constexpr int kTrivialRoundTrips = 2000;

// The application as the program takes it: by class name, then its IDispatch.
ComPtr<IDispatch> Application() {
    ComPtr<IDispatch> application;
    if (const ComPtr<IUnknown> running = tolvane::hostsim::FindRunningHost()) {
        running.As(&application);
    }
    return application;
}

double TrivialRoundTripSeconds(IDispatch& application) {
    LARGE_INTEGER frequency, start, end;
    QueryPerformanceFrequency(&frequency);
    QueryPerformanceCounter(&start);
    for (int call = 0; call < kTrivialRoundTrips; ++call) {
        UINT count = 0;
        application.GetTypeInfoCount(&count);
    }
    QueryPerformanceCounter(&end);
    return static_cast<double>(end.QuadPart - start.QuadPart) /
           static_cast<double>(frequency.QuadPart) / kTrivialRoundTrips;
}

std::filesystem::path Environment(const wchar_t* name) {
    wchar_t value[MAX_PATH] = {};
    GetEnvironmentVariableW(name, value, MAX_PATH);
    return value;
}

int Floor() {
    std::ifstream record(Environment(L"TOLVANE_FLOOR_RECORD"));
    std::ofstream output(Environment(L"TOLVANE_FLOOR_OUTPUT"));
    if (!record || !output) return 2;
    const std::vector<Step> steps = tolvane::floor::ReadSteps(record);
    const tolvane::com::ApartmentGuard apartment;
    ComPtr<IDispatch> application = Application();
    if (!application) return 1;
    Replay replay(application);
    replay.Run(steps);
    const double trivial = TrivialRoundTripSeconds(*application.Get());
    application.Reset();
    replay.ReleaseAll();
    const nlohmann::json figures = {{"steps", steps.size()},
                                    {"failures", replay.Failures()},
                                    {"trivial_round_trip_seconds", trivial}};
    output << figures.dump() << '\n';
    return output ? 0 : 2;
}

}  // namespace

int wmain() {
    try {
        return Floor();
    } catch (const std::exception&) {
        return 2;  // a record that cannot be read
    }
}
