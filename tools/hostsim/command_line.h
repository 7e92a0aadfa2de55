// hostsim's command line: the options both scenario runners take, and hostsim's own.
#pragma once

#include <vector>

#include "sim/runner_options.h"

namespace tolvane::hostsim {

inline constexpr char kUsage[] =
    "usage: hostsim [--edition english|german] [--declarations Item=method|property,"
    "Models=indexed|collection]\n"
    "               [--program PATH] [--transcript FILE] [--check] [--pictures DIR]\n"
    "               [--timeout SECONDS] SCENARIO.json\n"
    "Serves the scenario's host over COM, runs the program, answers its dialogs and writes\n"
    "the transcript. The program is Tolvane.exe (english) or Tolvane_ohne.exe (german) next\n"
    "to hostsim.exe unless --program names one. --pictures saves a PNG of every dialog.\n"
    "Exit status: 0 passed, 1 transcript differs from \"expect\", 2 unusable scenario or\n"
    "command line, 3 host references left held, 4 call violations, 5 the run could not be made.";

inline constexpr char kProgramOption[] = "--program";
inline constexpr char kPicturesOption[] = "--pictures";

// --program PATH, --pictures DIR and --timeout SECONDS.
std::vector<sim::ValueOption> OwnOptions();

// How long the program may run: the --timeout given, else 60 seconds.
unsigned TimeoutSeconds(const sim::RunnerOptions& options);

}  // namespace tolvane::hostsim
