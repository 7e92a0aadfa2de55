// hostsim's command line: the options both scenario runners take, and hostsim's own.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "runner/runner_options.h"

namespace tolvane::hostsim {

inline constexpr char kUsage[] =
    "usage: hostsim [--edition english|german] [--locale NAME]\n"
    "               [--declarations Item=method|property,Models=indexed|collection,"
    "NestedAsTop=named|default]\n"
    "               [--program PATH] [--transcript FILE] [--check] [--pictures DIR]\n"
    "               [--idle-limit SECONDS] [--timeout SECONDS] [--host-dies-at-call K]\n"
    "               [--host-dies-at-prompt N] [--round-trips FILE] [--call-record FILE]\n"
    "               SCENARIO.json\n"
    "Serves the scenario's host over COM, runs the program, answers its dialogs and writes\n"
    "the transcript. The program is Tolvane.exe (english) or Tolvane_ohne.exe (german) next\n"
    "to hostsim.exe unless --program names one. --locale plays another locale than the\n"
    "scenario's; the Windows user locale must give that locale's number format (else status\n"
    "5). --pictures saves a PNG of every dialog.\n"
    "--idle-limit ends the program as hung once no round trip, dialog or typing has happened\n"
    "for that long (60 s by default); --timeout ends it after that long whatever it does\n"
    "(3600 s by default).\n"
    "--host-dies-at-call K ends the host's process in the middle of the K-th round trip it\n"
    "receives (calls, member ids, queries and releases, from 1); --host-dies-at-prompt N ends\n"
    "it while the N-th density prompt is open. --round-trips writes the round trips the host\n"
    "received, by kind, as JSON; --call-record every call the program made, as JSON lines, for\n"
    "a client that makes them again (neither with a host that dies; a walk with For Each,\n"
    "through a list's enumerator, is not recorded for making again).\n"
    "Exit status: 0 passed, 1 transcript differs from \"expect\", 2 unusable scenario or\n"
    "command line, 3 host references left held, 4 call violations, 5 the run could not be made.";

// Internal: hostsim serving the host for a parent hostsim, dying at the round trip given (0:
// never).
inline constexpr char kHostProcessOption[] = "--host-process";

// hostsim's own options, as given or by default.
struct HostsimOptions {
    std::optional<std::string> program;      // else the edition's program beside hostsim.exe
    std::optional<std::string> pictures;     // a folder for a PNG of every dialog
    std::optional<std::string> round_trips;  // a file for the round trips, by kind
    std::optional<std::string> call_record;  // a file for the program's calls
    unsigned idle_limit_seconds = 60;        // how long the run may stand still
    unsigned timeout_seconds = 3600;         // how long the program may run in all
    // The round trip and the density prompt the host dies at; 0 where it does not.
    std::uint64_t host_dies_at_call = 0;
    std::uint64_t host_dies_at_prompt = 0;
    // Given for a host process: the round trip it dies at, 0 for none.
    std::optional<std::uint64_t> host_process_dying_at;
};

// --program, --pictures, --round-trips, --call-record, --idle-limit, --timeout,
// --host-dies-at-call, --host-dies-at-prompt and --host-process, each read into `into`.
std::vector<runner::ValueOption> OwnOptions(HostsimOptions& into);

}  // namespace tolvane::hostsim
