// What the benchmarks of the three programs share at their start.
#pragma once

#include "PaintRecorder.h"
#include "ScratchFolder.h"

#include <benchmark/benchmark.h>

#include <wx/window.h>

#include <algorithm>
#include <chrono>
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

// Resizes frame between two sizes, one resize an iteration, and times each
// from the new size to the end of the last paint of the recorder's window;
// afterSize(start) runs what the program does between (it may paint) and
// gives the seconds it took. The best time in best, the most paints one
// resize gave in paintsPerResize.
template <class AfterSize>
void TimeResizes(benchmark::State& state, CPaintRecorder& paints, wxWindow* frame, wxSize larger,
                 wxSize smaller, AfterSize afterSize, double& best, int& paintsPerResize)
{
    using Clock = std::chrono::steady_clock;
    UntilPaintsEnd(paints, Clock::now());
    best = 1e300;
    paintsPerResize = 0;
    bool large = true;
    for (auto _ : state) {
        const int before = paints.Count();
        const auto start = Clock::now();
        frame->SetSize(large ? larger : smaller);
        const double waited = afterSize(start);
        const double seconds = std::max(waited, UntilPaintsEnd(paints, start));
        large = !large;
        state.SetIterationTime(seconds);
        best = std::min(best, seconds);
        paintsPerResize = std::max(paintsPerResize, paints.Count() - before);
    }
}
