// The parent's end of the channel: a reader thread that applies the host's messages to the
// run's record and acknowledges each, so that the host answers its call only after that.
#include "tools/hostsim/host_process/host_process.h"

#include "tools/hostsim/host_process/host_channel.h"
#include "tools/hostsim/records/array_print.h"
#include "tools/hostsim/step_failure.h"
#include "windows/own_path.h"

namespace tolvane::hostsim {

namespace {

constexpr DWORD kStartLimitMs = 30000;
constexpr DWORD kEndLimitMs = 10000;

}  // namespace

// The reader thread uses this object's members, so it must finish before they go. Ending the host
// closes the last write end of its output pipe, which fails the reader's pending read and lets its
// loop end.
HostProcess::~HostProcess() {
    if (process_ && WaitForSingleObject(process_.get(), 0) == WAIT_TIMEOUT) Kill();
    if (reader_) WaitForSingleObject(reader_.get(), INFINITE);
}

std::optional<std::string> HostProcess::Start(std::wstring command_line) {
    SECURITY_ATTRIBUTES inherited{sizeof(SECURITY_ATTRIBUTES), nullptr, TRUE};
    HANDLE host_reads = nullptr;
    HANDLE host_writes = nullptr;
    HANDLE ours = nullptr;
    if (!CreatePipe(&host_reads, &ours, &inherited, 0)) {
        return StepFailedWithLastError("Making the pipe to the host");
    }
    windows::UniqueHandle host_input(host_reads);
    to_host_.reset(ours);
    if (!CreatePipe(&ours, &host_writes, &inherited, 0)) {
        return StepFailedWithLastError("Making the pipe from the host");
    }
    // Start alone owns the two ends the host uses, and they close here when it returns. A write
    // end left open in this process would keep the reader waiting after the host had gone.
    windows::UniqueHandle host_output(host_writes);
    from_host_.reset(ours);
    // Both pipes were made inheritable for the host's sake. Our ends must not be: a host holding a
    // copy of the write end to its own input would never see that input close when this process
    // goes.
    SetHandleInformation(to_host_.get(), HANDLE_FLAG_INHERIT, 0);
    SetHandleInformation(from_host_.get(), HANDLE_FLAG_INHERIT, 0);

    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_USESTDHANDLES;
    startup.hStdInput = host_input.get();
    startup.hStdOutput = host_output.get();
    startup.hStdError = GetStdHandle(STD_ERROR_HANDLE);
    PROCESS_INFORMATION started{};
    const std::wstring path = windows::OwnPath();
    // CreateProcessW may write into the command line it is given, hence the string taken by value.
    if (!CreateProcessW(path.c_str(), command_line.data(), nullptr, nullptr, TRUE, 0, nullptr,
                        nullptr, &startup, &started)) {
        return StepFailedWithLastError("Starting the host's process");
    }
    windows::UniqueHandle thread(started.hThread);
    process_.reset(started.hProcess);

    // Manual reset: once set, an event stays set, so Finish can wait on `ended_` and then test it
    // again.
    ready_.reset(CreateEventW(nullptr, TRUE, FALSE, nullptr));
    ended_.reset(CreateEventW(nullptr, TRUE, FALSE, nullptr));
    if (!ready_ || !ended_) return StepFailedWithLastError("Making the host's events");
    reader_.reset(CreateThread(nullptr, 0, &ReaderStart, this, 0, nullptr));
    if (!reader_) return StepFailedWithLastError("Starting the host's reader");

    const HANDLE waited[] = {ready_.get(), process_.get()};
    const DWORD woken = WaitForMultipleObjects(2, waited, FALSE, kStartLimitMs);
    if (start_failure_) return start_failure_;
    // Index 0 is `ready_`; any other result means the process ended first or 30 seconds passed.
    if (woken != WAIT_OBJECT_0) return "the host's process ended or hung before it served the host";
    return std::nullopt;
}

// `died_` is set before the process ends, so that Finish takes the missing account for an intended
// death. TerminateProcess only begins the ending; the wait sees it through.
void HostProcess::Kill() {
    died_ = true;
    TerminateProcess(process_.get(), 1);
    WaitForSingleObject(process_.get(), INFINITE);
}

HostAccount HostProcess::Finish() {
    if (!died_ && WriteMessage(to_host_.get(), {{"stop", true}})) {
        const HANDLE waited[] = {ended_.get(), process_.get()};
        WaitForMultipleObjects(2, waited, FALSE, kEndLimitMs);
        // The account comes before the host's exit, so the process gets up to ten more seconds to
        // leave by itself.
        WaitForSingleObject(process_.get(), kEndLimitMs);
    }
    // A zero timeout only asks whether the account has come. A host killed on purpose yields an
    // empty account and no violation.
    if (WaitForSingleObject(ended_.get(), 0) != WAIT_OBJECT_0) {
        if (!died_) record_.AddViolation("the host's process ended without its account");
        return {};
    }
    return account_;
}

DWORD WINAPI HostProcess::ReaderStart(void* host) {
    try {
        static_cast<HostProcess*>(host)->Read();
    } catch (const std::exception&) {
        // A message that does not read as one: the channel is of no further use, as if closed.
    }
    return 0;
}

void HostProcess::Read() {
    MessageReader reader(from_host_.get());
    const nlohmann::json ack = {{"ack", true}};
    while (auto message = reader.Next()) {
        // Only computations and arrays are acknowledged, since the host waits for nothing else.
        // Its event holds one acknowledgement until a wait takes it, so a surplus one would
        // release a later call before its record was made.
        if (message->contains("compute")) {
            const auto& compute = message->at("compute");
            record_.Compute(compute.at("document").get<std::string>(),
                            compute.at("density").get<double>());
            WriteMessage(to_host_.get(), ack);
        } else if (message->contains("array")) {
            record_.ArrayHanded(PrintFromJson(message->at("array")));
            WriteMessage(to_host_.get(), ack);
        } else if (message->contains("progress")) {
            progress_.Moved();
        } else if (message->contains("dying")) {
            // The host sleeps without limit inside the call after sending this, so the call never
            // gets an answer. Killing it from this thread cannot deadlock, as Kill waits for the
            // process alone; the closed pipe then ends the loop.
            Kill();
        } else if (message->contains("ready")) {
            SetEvent(ready_.get());
        } else if (message->contains("failure")) {
            start_failure_ = message->at("failure").get<std::string>();
        } else if (message->contains("ended")) {
            const auto& ended = message->at("ended");
            account_.held_references = ended.at("held").get<std::size_t>();
            account_.violations = ended.at("violations").get<std::vector<std::string>>();
            SetEvent(ended_.get());
        }
    }
}

}  // namespace tolvane::hostsim
