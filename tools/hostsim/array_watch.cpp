// A debugger's loop over the program's events. The breakpoint is lifted for the one
// instruction that the thread which hit it steps over, then set again.
#include "tools/hostsim/array_watch.h"

#include <new>
#include <vector>

#include "tools/hostsim/program_image.h"
#include "tools/hostsim/step_failure.h"

namespace tolvane::hostsim {

namespace {

// One byte long, so a single code byte is all that has to be saved and put back, whatever
// instruction stands at the entry.
constexpr BYTE kBreakpointInstruction = 0xCC;
constexpr DWORD kTrapFlag = 0x100;
// Larger arrays than any the host hands out are not read.
constexpr ULONG kLargestArray = 1 << 16;

}  // namespace

ArrayWatch::ArrayWatch(RunRecord& record) : record_(record) {}

// The watch's thread works on this object's members, so the object may not go before the thread
// has ended. Without a thread there is nothing to wait for.
ArrayWatch::~ArrayWatch() {
    if (!thread_) return;
    // A wait of zero only asks whether the thread still runs. If it does, killing the program
    // brings the exit event that lets Run return; otherwise the wait below could last as long as
    // the program does.
    if (WaitForSingleObject(thread_.get(), 0) == WAIT_TIMEOUT && started_.hProcess) {
        TerminateProcess(started_.hProcess, 1);
    }
    WaitForSingleObject(thread_.get(), INFINITE);
}

// Returns once the new thread has tried to create the process. The event orders the two threads:
// `start_failure_` and `started_` are written before it is set and read here after the wait.
std::optional<std::string> ArrayWatch::Start(const std::wstring& program,
                                             PROCESS_INFORMATION& started) {
    program_ = program;
    started_event_.reset(CreateEventW(nullptr, TRUE, FALSE, nullptr));
    if (!started_event_) return StepFailedWithLastError("Creating the watch's event");
    thread_.reset(CreateThread(nullptr, 0, &ThreadStart, this, 0, nullptr));
    if (!thread_) return StepFailedWithLastError("Starting the watch on the program");
    WaitForSingleObject(started_event_.get(), INFINITE);
    if (start_failure_) return start_failure_;
    started = started_;
    return std::nullopt;
}

// `failure_` has no lock; waiting for the thread's end is what makes it readable here.
std::optional<std::string> ArrayWatch::Ended() {
    if (thread_) WaitForSingleObject(thread_.get(), INFINITE);
    return failure_;
}

DWORD WINAPI ArrayWatch::ThreadStart(void* watch) {
    try {
        static_cast<ArrayWatch*>(watch)->Run();
    } catch (const std::bad_alloc&) {
        // Ending the thread ends the debugging, and with it the program.
        static_cast<ArrayWatch*>(watch)->failure_ = "The watch on the program ran out of memory";
    }
    return 0;
}

// Creates the process and takes its events on one thread, because WaitForDebugEvent serves only
// the thread that started the debugging. The loop ends with the program's exit event or a failed
// wait.
void ArrayWatch::Run() {
    // The quotes keep a path with spaces together as one argument. CreateProcessW may write into
    // its command line, hence a string of its own.
    std::wstring command = L"\"" + program_ + L"\"";
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    const BOOL created =
        CreateProcessW(program_.c_str(), command.data(), nullptr, nullptr, FALSE,
                       DEBUG_ONLY_THIS_PROCESS, nullptr, nullptr, &startup, &started_);
    if (!created) start_failure_ = StepFailedWithLastError("Starting the program");
    // Set after a failed creation too, or Start would wait forever.
    SetEvent(started_event_.get());
    if (!created) return;
    for (;;) {
        DEBUG_EVENT event{};
        if (!WaitForDebugEvent(&event, INFINITE)) {
            failure_ = StepFailedWithLastError("Waiting for the program's events");
            return;
        }
        const DWORD status = OnEvent(event);
        // The program stands still from the event until this call, so OnEvent can read and patch
        // its memory undisturbed. The exit event is continued as well, before the loop is left.
        ContinueDebugEvent(event.dwProcessId, event.dwThreadId, status);
        if (event.dwDebugEventCode == EXIT_PROCESS_DEBUG_EVENT) return;
    }
}

DWORD ArrayWatch::OnEvent(const DEBUG_EVENT& event) {
    switch (event.dwDebugEventCode) {
        case CREATE_PROCESS_DEBUG_EVENT:
            debuggee_ = event.u.CreateProcessInfo.hProcess;
            // The debugger has to close the file handles that come with process and library
            // events. The process handle kept above is closed by the system.
            if (event.u.CreateProcessInfo.hFile) CloseHandle(event.u.CreateProcessInfo.hFile);
            return DBG_CONTINUE;
        case LOAD_DLL_DEBUG_EVENT:
            // Libraries are looked at only until the breakpoint is set; after that a load costs
            // nothing more.
            if (breakpoint_ == 0) {
                OnLibrary(reinterpret_cast<std::uintptr_t>(event.u.LoadDll.lpBaseOfDll));
            }
            if (event.u.LoadDll.hFile) CloseHandle(event.u.LoadDll.hFile);
            return DBG_CONTINUE;
        case EXCEPTION_DEBUG_EVENT:
            return OnException(event.dwThreadId, event.u.Exception.ExceptionRecord);
        default:
            return DBG_CONTINUE;
    }
}

void ArrayWatch::OnLibrary(std::uintptr_t base) {
    if (!IsLibrary(debuggee_, base, "oleaut32.dll")) return;
    const auto entry = FunctionInProgram(debuggee_, base, "oleaut32.dll", "SafeArrayDestroy");
    // The original byte is read before Patch overwrites it, since OnDestroy needs it to run the
    // entry.
    if (!entry || !ReadFrom(debuggee_, *entry, replaced_)) {
        failure_ = "SafeArrayDestroy could not be found in the program's oleaut32";
        return;
    }
    breakpoint_ = *entry;
    if (!Patch(kBreakpointInstruction)) {
        failure_ = StepFailedWithLastError("Setting the breakpoint on SafeArrayDestroy");
        // Back to 0, so that no exception is taken for a hit and the next library load is looked
        // at again.
        breakpoint_ = 0;
    }
}

// Sorts a stop into one of four: a hit on the breakpoint, the end of the step over it, the
// system's first stop, or the program's own exception. The breakpoint's address is tested first,
// so a hit is not mistaken for the system's stop.
DWORD ArrayWatch::OnException(DWORD thread_id, const EXCEPTION_RECORD& exception) {
    const auto address = reinterpret_cast<std::uintptr_t>(exception.ExceptionAddress);
    if (exception.ExceptionCode == EXCEPTION_BREAKPOINT && breakpoint_ != 0 &&
        address == breakpoint_) {
        return OnDestroy(thread_id);
    }
    // The step is over, so the breakpoint goes back in. A single step on another thread is not the
    // watch's and is passed on.
    if (exception.ExceptionCode == EXCEPTION_SINGLE_STEP && thread_id == stepping_thread_) {
        stepping_thread_ = 0;
        if (!Patch(kBreakpointInstruction)) {
            failure_ = StepFailedWithLastError("Setting the breakpoint on SafeArrayDestroy again");
        }
        return DBG_CONTINUE;
    }
    // The system stops every debuggee once, as it starts; that stop is the debugger's.
    if (exception.ExceptionCode == EXCEPTION_BREAKPOINT && !system_breakpoint_seen_) {
        system_breakpoint_seen_ = true;
        return DBG_CONTINUE;
    }
    return DBG_EXCEPTION_NOT_HANDLED;  // the program's own, handled as without a debugger
}

// Runs while the thread stands at the entry, before SafeArrayDestroy has done anything, so the
// array is still whole. The breakpoint instruction has already moved Rip one byte on; it is set
// back so that the restored instruction runs from its start. The trap flag then brings the thread
// back to OnException after that one instruction.
DWORD ArrayWatch::OnDestroy(DWORD thread_id) {
    UniqueHandle thread(OpenThread(THREAD_GET_CONTEXT | THREAD_SET_CONTEXT, FALSE, thread_id));
    alignas(16) CONTEXT context{};
    context.ContextFlags = CONTEXT_CONTROL | CONTEXT_INTEGER;
    if (!thread || !GetThreadContext(thread.get(), &context)) {
        failure_ = StepFailedWithLastError("Reading the thread that destroys an array");
        return DBG_EXCEPTION_NOT_HANDLED;
    }
    // The x64 calling convention on Windows passes the first integer or pointer argument in Rcx.
    CheckOff(context.Rcx);  // the first argument: the array
    // The entry's own instruction runs once with the breakpoint out, then traps.
    context.Rip = breakpoint_;
    context.EFlags |= kTrapFlag;
    if (!Patch(replaced_) || !SetThreadContext(thread.get(), &context)) {
        failure_ = StepFailedWithLastError("Stepping over SafeArrayDestroy");
        return DBG_EXCEPTION_NOT_HANDLED;
    }
    stepping_thread_ = thread_id;
    return DBG_CONTINUE;
}

// An array of a raw answer is known by its print, an array of doubles by its elements; any
// other array is none of the host's.
void ArrayWatch::CheckOff(std::uintptr_t array) {
    SAFEARRAY descriptor{};
    if (array == 0 || !ReadFrom(debuggee_, array, descriptor)) return;
    // Raw answers go first: one of them may itself be a plain array of doubles, which the test
    // below would take for the other kind.
    if (CheckOffRaw(array)) return;
    const ULONG count = descriptor.rgsabound[0].cElements;
    // A locked array is left out because SafeArrayDestroy refuses it, so it is not destroyed by
    // this call. At the limit of 65536 elements the copy takes 512 KiB.
    if (descriptor.cDims != 1 || descriptor.cbElements != sizeof(double) ||
        descriptor.cLocks != 0 || count > kLargestArray) {
        return;
    }
    std::vector<double> elements(count);
    const auto data = reinterpret_cast<std::uintptr_t>(descriptor.pvData);
    // An empty array has no data to read, yet is still checked off, with no elements.
    if (count > 0 && !ReadFrom(debuggee_, data, elements.data(), count * sizeof(double))) return;
    record_.ArrayDestroyed(elements);
}

bool ArrayWatch::CheckOffRaw(std::uintptr_t array) {
    // Spares reading the program's memory when no raw array is waiting to be destroyed.
    if (!record_.HoldsRawArrays()) return false;
    const auto print =
        ReadArrayPrint(array, [this](std::uintptr_t at, void* into, std::size_t size) {
            return ReadFrom(debuggee_, at, into, size);
        });
    // An array without a print, or one the record does not know, gives false, and CheckOff goes on
    // to try it as doubles.
    return print && record_.RawArrayDestroyed(*print);
}

// Writes one byte at the entry, both to set the breakpoint and to lift it, so `breakpoint_` must
// be known by then.
bool ArrayWatch::Patch(BYTE instruction) {
    SIZE_T written = 0;
    const bool patched = WriteProcessMemory(debuggee_, reinterpret_cast<void*>(breakpoint_),
                                            &instruction, 1, &written) &&
                         written == 1;
    // Without this a processor might still run the old byte from its instruction cache.
    FlushInstructionCache(debuggee_, reinterpret_cast<void*>(breakpoint_), 1);
    return patched;
}

}  // namespace tolvane::hostsim
