// floor_client.exe: the calls a run of the program made, made again on the same host with no
// logic of their own: the floor under the program's time over COM. Started by hostsim as the
// program; TOLVANE_FLOOR_RECORD names the record of the program's calls (hostsim
// --call-record), TOLVANE_FLOOR_OUTPUT the file for its own figures: the steps replayed, the
// calls that failed, and the time of one trivial round trip (IDispatch::GetTypeInfoCount).
#include <windows.h>
#include <wrl/client.h>

#include <cstdio>
#include <deque>
#include <filesystem>
#include <fstream>
#include <string>
#include <unordered_map>
#include <vector>

#include "host/com/apartment.h"
#include "host/com/resource_owners.h"
#include "tools/hostsim/floor/replay_steps.h"
#include "tools/hostsim/running_host.h"

namespace {

using Microsoft::WRL::ComPtr;
using tolvane::com::UniqueBstr;
using tolvane::com::UniqueExcepInfo;
using tolvane::com::UniqueSafeArray;
using tolvane::com::UniqueVariant;
using tolvane::com::VariantList;
using tolvane::floor::Argument;
using tolvane::floor::Step;

constexpr int kTrivialRoundTrips = 2000;

// The variables of one call's by-reference arguments, at addresses that stay put.
struct CallVariables {
    std::deque<LONG> integers;
    std::deque<double> doubles;
    std::deque<UniqueSafeArray> arrays;
};

// The argument as the program passed it; false for a type the host's members never take.
bool Place(const Argument& argument, VARIANT& variant, CallVariables& variables) {
    V_VT(&variant) = argument.type;
    switch (argument.type) {
        case VT_I2:
            V_I2(&variant) = static_cast<SHORT>(argument.number);
            return true;
        case VT_I4:
            V_I4(&variant) = static_cast<LONG>(argument.number);
            return true;
        case VT_R8:
            V_R8(&variant) = argument.number;
            return true;
        case VT_BOOL:
            V_BOOL(&variant) = argument.number != 0 ? VARIANT_TRUE : VARIANT_FALSE;
            return true;
        case VT_BSTR:
            V_BSTR(&variant) = SysAllocString(argument.text.c_str());
            return V_BSTR(&variant) != nullptr;
        case VT_BYREF | VT_I4:
            V_I4REF(&variant) =
                &variables.integers.emplace_back(static_cast<LONG>(argument.number));
            return true;
        case VT_BYREF | VT_R8:
            V_R8REF(&variant) = &variables.doubles.emplace_back(argument.number);
            return true;
        case VT_BYREF | VT_ARRAY | VT_R8:
            V_ARRAYREF(&variant) = variables.arrays.emplace_back().put();
            return true;
        default:
            V_VT(&variant) = VT_EMPTY;
            return false;
    }
}

class Replay {
public:
    explicit Replay(ComPtr<IDispatch> application) { objects_[1] = std::move(application); }

    void Run(const std::vector<Step>& steps) {
        for (const Step& step : steps) Take(step);
    }
    // What is still held is released last, as the program does once its run has ended.
    void ReleaseAll() { objects_.clear(); }

    unsigned failures() const { return failures_; }

private:
    void Take(const Step& step) {
        if (step.kind == Step::Kind::Freed) {
            objects_.erase(step.object);
            return;
        }
        IDispatch* target = objects_[step.object].Get();
        if (target == nullptr) {
            ++failures_;
            return;
        }
        HRESULT status = S_OK;
        switch (step.kind) {
            case Step::Kind::Invoke:
                status = Invoke(*target, step);
                break;
            case Step::Kind::Names: {
                LPOLESTR names[] = {const_cast<LPOLESTR>(step.name.c_str())};
                DISPID member = DISPID_UNKNOWN;
                status = target->GetIDsOfNames(IID_NULL, names, 1, LOCALE_USER_DEFAULT, &member);
                break;
            }
            case Step::Kind::Query: {
                ComPtr<IDispatch> typed;
                status = target->QueryInterface(step.iid,
                                                reinterpret_cast<void**>(typed.GetAddressOf()));
                objects_[step.result] = std::move(typed);
                break;
            }
            case Step::Kind::Freed:
                break;
        }
        if (FAILED(status)) ++failures_;
    }

    HRESULT Invoke(IDispatch& target, const Step& step) {
        CallVariables variables;
        VariantList arguments(step.arguments.size());
        const std::size_t count = step.arguments.size();
        for (std::size_t position = 0; position < count; ++position) {
            // The last argument comes first.
            if (!Place(step.arguments[position], arguments[count - 1 - position], variables)) {
                return E_INVALIDARG;
            }
        }
        DISPPARAMS parameters{arguments.data(), nullptr, static_cast<UINT>(count), 0};
        UniqueVariant result;
        UniqueExcepInfo exception;
        UINT argument_error = 0;
        const HRESULT status = target.Invoke(step.member, IID_NULL, LOCALE_USER_DEFAULT, step.flags,
                                             &parameters, &result, &exception, &argument_error);
        if (step.result != 0) {
            objects_[step.result] = V_VT(&result) == VT_DISPATCH ? V_DISPATCH(&result) : nullptr;
        }
        return status;
    }

    std::unordered_map<std::uint64_t, ComPtr<IDispatch>> objects_;
    unsigned failures_ = 0;
};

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
    char figures[160];
    std::snprintf(figures, sizeof figures,
                  "{\"steps\": %zu, \"failures\": %u, \"trivial_round_trip_seconds\": %.9f}\n",
                  steps.size(), replay.failures(), trivial);
    output << figures;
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
