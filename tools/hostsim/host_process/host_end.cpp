// The host's end of the channel. Its standard input carries the parent's acknowledgements and
// its stop, read by a thread of their own; its output, the messages (and, unacknowledged, a note
// of progress now and then); its errors, diagnostics.
#include "tools/hostsim/host_process/host_end.h"

#include <windows.h>

#include <string>
#include <vector>

#include "host/com/apartment.h"
#include "runner/run_verdict.h"
#include "sim/simulated_host.h"
#include "tools/hostsim/host_process/host_channel.h"
#include "tools/hostsim/serving/apartment_host.h"
#include "tools/hostsim/serving/message_pump.h"
#include "tools/hostsim/serving/serving_seams.h"
#include "tools/hostsim/step_failure.h"
#include "windows/unique_owners.h"

namespace tolvane::hostsim {

namespace {

constexpr ULONGLONG kProgressNoteMs = 200;

// What the parent sends: an acknowledgement of each message, and at last the stop. A parent
// that has gone takes the host with it.
class ParentLine {
public:
    explicit ParentLine(HANDLE from_parent)
        : from_parent_(from_parent),
          acknowledged_(CreateEventW(nullptr, FALSE, FALSE, nullptr)),
          stopped_(CreateEventW(nullptr, TRUE, FALSE, nullptr)),
          reader_(CreateThread(nullptr, 0, &ReaderStart, this, 0, nullptr)) {}
    ParentLine(const ParentLine&) = delete;
    ParentLine& operator=(const ParentLine&) = delete;

    void WaitAcknowledged() const { WaitForSingleObject(acknowledged_.get(), INFINITE); }
    HANDLE Stopped() const { return stopped_.get(); }

private:
    static DWORD WINAPI ReaderStart(void* line) {
        static_cast<ParentLine*>(line)->Read();
        ExitProcess(runner::kRunFailed);
    }
    void Read() {
        MessageReader reader(from_parent_);
        while (auto message = reader.Next()) {
            if (message->contains("ack")) SetEvent(acknowledged_.get());
            if (message->contains("stop")) SetEvent(stopped_.get());
        }
    }

    HANDLE from_parent_;
    windows::UniqueHandle acknowledged_;
    windows::UniqueHandle stopped_;
    windows::UniqueHandle reader_;
};

}  // namespace

int RunAsHostProcess(const runner::Scenario& scenario, std::uint64_t dies_at_call) {
    RunRecord record;
    const HANDLE to_parent = GetStdHandle(STD_OUTPUT_HANDLE);
    ParentLine parent(GetStdHandle(STD_INPUT_HANDLE));
    const auto send = [&](const nlohmann::json& message) {
        if (WriteMessage(to_parent, message)) parent.WaitAcknowledged();
    };
    sim::SimulatedHost host(scenario.host, scenario.path, record.HostTranscript());
    // Every computation and array the call recorded, before its answer leaves.
    std::size_t events_sent = 0;
    std::size_t arrays_sent = 0;
    // Before the apartment: the objects the program leaves held go with it, and use the seams.
    const ServingSeams seams{
        host, record, nullptr, [&] {
            for (const nlohmann::json& event : record.Events(events_sent)) {
                send(event);
                ++events_sent;
            }
            for (const ArrayPrint& print : record.HeldArraysFrom(arrays_sent)) {
                send({{"array", PrintJson(print)}});
                ++arrays_sent;
            }
        }};
    const com::ApartmentGuard apartment;
    if (FAILED(apartment.Status())) {
        WriteMessage(to_parent, {{"failure", StepFailed("CoInitializeEx", apartment.Status())}});
        return runner::kRunFailed;
    }
    // The parent's watchdog hears that round trips arrive, now and then: often enough for any
    // idle limit, seldom enough to cost nothing. It waits for no acknowledgement.
    ULONGLONG progress_told_ms = 0;
    ApartmentHost apartment_host(seams, [&](std::uint64_t call) {
        if (call == dies_at_call) {
            WriteMessage(to_parent, {{"dying", call}});
            Sleep(INFINITE);  // the parent ends this process here, in the middle of the call
        }
        const ULONGLONG now = GetTickCount64();
        if (now - progress_told_ms < kProgressNoteMs) return;
        progress_told_ms = now;
        WriteMessage(to_parent, {{"progress", call}});
    });
    if (auto failure = apartment_host.Start()) {
        WriteMessage(to_parent, {{"failure", *failure}});
        return runner::kRunFailed;
    }
    WriteMessage(to_parent, {{"ready", true}});
    ServeMessagesUntil(parent.Stopped());
    ServeMessagesFor(kSettleMs);
    apartment_host.End();
    const std::vector<std::string> violations = record.ViolationsAfter(host.CallViolations());
    WriteMessage(to_parent,
                 {{"ended", {{"held", host.HeldReferences()}, {"violations", violations}}}});
    return runner::kPassed;
}

}  // namespace tolvane::hostsim
