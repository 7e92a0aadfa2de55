// This thread's messages served while it waits: the main thread is the host's single-threaded
// apartment, and COM delivers the calls that reach the host as messages to it.
#pragma once

#include <windows.h>

#include <functional>

namespace tolvane::hostsim {

// Serves messages until the handle is signalled (true) or no time is left (false);
// `time_left` gives the milliseconds left and is asked again after every wake. With no
// handle, it serves until no time is left.
bool ServeMessagesWhileWaiting(HANDLE handle, const std::function<ULONGLONG()>& time_left);
// Serves this thread's messages for a while, so that releases already on their way arrive.
void ServeMessagesFor(DWORD milliseconds);
// Serves this thread's messages until the event is signalled.
void ServeMessagesUntil(HANDLE event);

}  // namespace tolvane::hostsim
