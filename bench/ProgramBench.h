// What the benchmarks of the three programs share at their start.
#pragma once

#include "ScratchFolder.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>

// Start of a program's benchmarks: takes the benchmark library's arguments,
// sends the program's settings to the scratch folder (never to the user's)
// and says whether a display is there to draw on; without one, noDisplay is
// printed. False in ok when an argument was not understood.
inline bool StartProgramBenchmarks(int& argc, char** argv, const char* noDisplay, bool& ok)
{
    benchmark::Initialize(&argc, argv);
    ok = !benchmark::ReportUnrecognizedArguments(argc, argv);
    if (!ok)
        return false;
    setenv("HOME", Folder().path.c_str(), 1);
    const char* display = std::getenv("DISPLAY");
    const bool shown = display && *display;
    if (!shown)
        std::printf("%s\n", noDisplay);
    return shown;
}
