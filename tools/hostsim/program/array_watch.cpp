// A debugger's loop over the program's events. The breakpoint stays set where the watch pushes
// for the entry; elsewhere it is lifted for the one instruction that the thread which hit it
// steps over, then set again.
#include "tools/hostsim/program/array_watch.h"

#include <new>

#include "tools/hostsim/program/program_image.h"
#include "tools/hostsim/step_failure.h"

namespace tolvane::hostsim {

namespace {

constexpr BYTE kBreakpointInstruction = 0xCC;
constexpr DWORD kTrapFlag = 0x100;

// The registers in the order of their number in a push's opcode; REX.B adds 8.
constexpr DWORD64 CONTEXT::*kRegisters[] = {
    &CONTEXT::Rax, &CONTEXT::Rcx, &CONTEXT::Rdx, &CONTEXT::Rbx, &CONTEXT::Rsp, &CONTEXT::Rbp,
    &CONTEXT::Rsi, &CONTEXT::Rdi, &CONTEXT::R8,  &CONTEXT::R9,  &CONTEXT::R10, &CONTEXT::R11,
    &CONTEXT::R12, &CONTEXT::R13, &CONTEXT::R14, &CONTEXT::R15};
constexpr BYTE kPush = 0x50;  // push r64: 0x50 to 0x57
constexpr BYTE kRexB = 0x41;

}  // namespace

ArrayWatch::ArrayWatch(RunRecord& record) : record_(record) {}

ArrayWatch::~ArrayWatch() {
    if (!thread_) return;
    if (WaitForSingleObject(thread_.get(), 0) == WAIT_TIMEOUT && started_.hProcess) {
        TerminateProcess(started_.hProcess, 1);
    }
    WaitForSingleObject(thread_.get(), INFINITE);
}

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

void ArrayWatch::Run() {
    std::wstring command = L"\"" + program_ + L"\"";
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    const BOOL created =
        CreateProcessW(program_.c_str(), command.data(), nullptr, nullptr, FALSE,
                       DEBUG_ONLY_THIS_PROCESS, nullptr, nullptr, &startup, &started_);
    if (!created) start_failure_ = StepFailedWithLastError("Starting the program");
    SetEvent(started_event_.get());
    if (!created) return;
    for (;;) {
        DEBUG_EVENT event{};
        if (!WaitForDebugEvent(&event, INFINITE)) {
            failure_ = StepFailedWithLastError("Waiting for the program's events");
            return;
        }
        const DWORD status = OnEvent(event);
        ContinueDebugEvent(event.dwProcessId, event.dwThreadId, status);
        if (event.dwDebugEventCode == EXIT_PROCESS_DEBUG_EVENT) return;
    }
}

DWORD ArrayWatch::OnEvent(const DEBUG_EVENT& event) {
    switch (event.dwDebugEventCode) {
        case CREATE_PROCESS_DEBUG_EVENT: {
            // The image's file is the debugger's to close, as is a library's below.
            const windows::UniqueHandle image_file(event.u.CreateProcessInfo.hFile);
            debuggee_ = event.u.CreateProcessInfo.hProcess;
            threads_[event.dwThreadId] = event.u.CreateProcessInfo.hThread;
            return DBG_CONTINUE;
        }
        case LOAD_DLL_DEBUG_EVENT: {
            const windows::UniqueHandle image_file(event.u.LoadDll.hFile);
            if (breakpoint_ == 0) {
                OnLibrary(reinterpret_cast<std::uintptr_t>(event.u.LoadDll.lpBaseOfDll));
            }
            return DBG_CONTINUE;
        }
        case CREATE_THREAD_DEBUG_EVENT:
            threads_[event.dwThreadId] = event.u.CreateThread.hThread;
            return DBG_CONTINUE;
        case EXIT_THREAD_DEBUG_EVENT:
            threads_.erase(event.dwThreadId);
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
    BYTE code[2] = {};
    if (!entry || !ReadFrom(debuggee_, *entry, code)) {
        failure_ = "SafeArrayDestroy could not be found in the program's oleaut32";
        return;
    }
    breakpoint_ = *entry;
    replaced_ = code[0];
    if ((code[0] & 0xF8) == kPush) {
        entry_push_ = EntryPush{kRegisters[code[0] & 7], 1};
    } else if (code[0] == kRexB && (code[1] & 0xF8) == kPush) {
        entry_push_ = EntryPush{kRegisters[8 + (code[1] & 7)], 2};
    }
    if (!Patch(kBreakpointInstruction)) {
        failure_ = StepFailedWithLastError("Setting the breakpoint on SafeArrayDestroy");
        breakpoint_ = 0;
    }
}

DWORD ArrayWatch::OnException(DWORD thread_id, const EXCEPTION_RECORD& exception) {
    const auto address = reinterpret_cast<std::uintptr_t>(exception.ExceptionAddress);
    if (exception.ExceptionCode == EXCEPTION_BREAKPOINT && breakpoint_ != 0 &&
        address == breakpoint_) {
        return OnDestroy(thread_id);
    }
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

DWORD ArrayWatch::OnDestroy(DWORD thread_id) {
    const auto known = threads_.find(thread_id);
    const HANDLE thread = known != threads_.end() ? known->second : nullptr;
    alignas(16) CONTEXT context{};
    context.ContextFlags = CONTEXT_CONTROL | CONTEXT_INTEGER;
    if (!thread || !GetThreadContext(thread, &context)) {
        failure_ = StepFailedWithLastError("Reading the thread that destroys an array");
        return DBG_EXCEPTION_NOT_HANDLED;
    }
    CheckOff(context.Rcx);  // the first argument: the array
    if (entry_push_) {
        if (PushAsEntry(context) && SetThreadContext(thread, &context)) return DBG_CONTINUE;
        failure_ = StepFailedWithLastError("Pushing for SafeArrayDestroy");
        return DBG_EXCEPTION_NOT_HANDLED;
    }
    // The entry's own instruction runs once with the breakpoint out, then traps.
    context.Rip = breakpoint_;
    context.EFlags |= kTrapFlag;
    if (!Patch(replaced_) || !SetThreadContext(thread, &context)) {
        failure_ = StepFailedWithLastError("Stepping over SafeArrayDestroy");
        return DBG_EXCEPTION_NOT_HANDLED;
    }
    stepping_thread_ = thread_id;
    return DBG_CONTINUE;
}

// What the entry's push does: the register goes onto the thread's stack, and the thread goes on
// after the push.
bool ArrayWatch::PushAsEntry(CONTEXT& context) {
    const DWORD64 pushed = context.*(entry_push_->pushed);
    const DWORD64 top = context.Rsp - sizeof pushed;
    SIZE_T written = 0;
    if (!WriteProcessMemory(debuggee_, reinterpret_cast<void*>(top), &pushed, sizeof pushed,
                            &written) ||
        written != sizeof pushed) {
        return false;
    }
    context.Rsp = top;
    context.Rip = breakpoint_ + entry_push_->length;
    return true;
}

// A held array is known by its print; any other array is none of the host's. A locked one
// outlives the call, which fails.
void ArrayWatch::CheckOff(std::uintptr_t array) {
    SAFEARRAY descriptor{};
    if (array == 0 || record_.ArraysHeld() == 0 || !ReadFrom(debuggee_, array, descriptor) ||
        descriptor.cLocks != 0) {
        return;
    }
    const auto print =
        ReadArrayPrint(array, [this](std::uintptr_t at, void* into, std::size_t size) {
            return ReadFrom(debuggee_, at, into, size);
        });
    if (print) record_.ArrayDestroyed(*print);
}

bool ArrayWatch::Patch(BYTE instruction) {
    SIZE_T written = 0;
    const bool patched = WriteProcessMemory(debuggee_, reinterpret_cast<void*>(breakpoint_),
                                            &instruction, 1, &written) &&
                         written == 1;
    FlushInstructionCache(debuggee_, reinterpret_cast<void*>(breakpoint_), 1);
    return patched;
}

}  // namespace tolvane::hostsim
