// Quarno on a student's large problem, each figure as a ratio to the solver
// kernel's time on the same mesh for the same work, measured in the same run
// (the plate of PlateProblem.h, eight-node quadrilaterals): the file read
// and computed to the reactions, no results written, as Quarno's open does.
//   - open: the document reads the problem file as the program's does (the
//     reading computes everything and makes the document's maps), in a
//     process of its own; its peak memory is reported beside the kernel's;
//   - redraw: one repaint of the mesh view of the running program at full
//     view and zoomed in, drawn off screen at the canvas's size, with the
//     program's peak memory (needs a display; skipped with a line that says
//     so where there is none);
//   - resize: the main window given a new size, from the request until the
//     toolkit has painted the mesh view for it, with how many paints that
//     took (needs a display).
// Meshes: 18 x 18 (2 090 equations) and 91 x 91 (50 416 equations).
#include "PaintRecorder.h"
#include "PlateProblem.h"
#include "ProgramBench.h"

#include "FemElement.h"
#include "MainFrm.h"
#include "ModalRun.h"
#include "QuarnoApp.h"
#include "QuarnoDoc.h"
#include "QuarnoView.h"

#include <benchmark/benchmark.h>

#include <wx/app.h>
#include <wx/dcmemory.h>
#include <wx/dialog.h>
#include <wx/init.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <map>
#include <string>
#include <thread>

namespace {

using Clock = std::chrono::steady_clock;

double Since(Clock::time_point start)
{
    return std::chrono::duration<double>(Clock::now() - start).count();
}

std::string ProblemFile(int m)
{
    static std::map<int, std::string> written;
    auto found = written.find(m);
    if (found != written.end())
        return found->second;
    return written[m] = WriteKeywordFile(Plate{m}, "plate" + std::to_string(m));
}

// The kernel's time from the file to the reactions on the plate of size m
// (no results written): the best of three runs, measured once per size.
struct KernelFigure {
    double seconds = 1e300;
    long peakKilobytes = 0;
    int equations = 0;
};
const KernelFigure& Kernel(int m)
{
    static std::map<int, KernelFigure> figures;
    auto found = figures.find(m);
    if (found != figures.end())
        return found->second;
    KernelFigure figure;
    const Plate plate{m};
    for (int run = 0; run < 3; ++run) {
        SolverReport report;
        const Run r = SolverRun(ProblemFile(m), Folder().File("kernel" + std::to_string(m) + ".dat"),
                                plate.TipNode(), report, false);
        figure.seconds = std::min(figure.seconds, r.seconds);
        figure.peakKilobytes = std::max(figure.peakKilobytes, r.peakKilobytes);
        figure.equations = report.equations;
    }
    return figures[m] = figure;
}

// The document reads the problem as the program's does, without a window.
Run DocumentOpen(const std::string& path)
{
    auto work = [&] {
        CStderrPrompt prompt;
        SetUserPrompt(&prompt);
        // No application object: the reading then shows no progress, as
        // in a program without a main window.
        CQuarnoDoc doc;
        const bool opened = doc.OnOpenDocument(wxString::FromUTF8(path)) && doc.IsRead();
        return opened ? 0 : 1;
    };
    return InChild(work);
}

void BM_QuarnoOpen(benchmark::State& state)
{
    const int m = static_cast<int>(state.range(0));
    const KernelFigure& kernel = Kernel(m);
    double best = 1e300;
    long peak = 0;
    for (auto _ : state) {
        const Run run = DocumentOpen(ProblemFile(m));
        if (run.status != 0) {
            state.SkipWithError("the document did not open the problem");
            return;
        }
        state.SetIterationTime(run.seconds);
        best = std::min(best, run.seconds);
        peak = std::max(peak, run.peakKilobytes);
    }
    state.counters["equations"] = kernel.equations;
    state.counters["open_s"] = best;
    state.counters["kernel_s"] = kernel.seconds;
    state.counters["ratio_to_kernel"] = best / kernel.seconds;
    state.counters["open_peak_MB"] = peak / 1024.0;
    state.counters["kernel_peak_MB"] = kernel.peakKilobytes / 1024.0;
    state.counters["peak_ratio_to_kernel"] = double(peak) / double(kernel.peakKilobytes);
}

BENCHMARK(BM_QuarnoOpen)->Arg(18)->Arg(91)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);

// The toolkit on the display, started at the first drawing: the document
// side runs in child processes before, without it.
bool g_display = false;
char g_program[] = "quarno_bench";

bool Toolkit()
{
    static bool started = false;
    if (!started && g_display) {
        started = true;
        wxApp::SetInstance(new CQuarnoApp);
        int argc = 1;
        char* argv[] = {g_program, nullptr};
        g_display = wxEntryStart(argc, argv);
    }
    return g_display;
}

CQuarnoApp* StartedProgram(const std::string& path)
{
    CQuarnoApp* app = GetQuarnoApp();
    if (!app)
        return nullptr;
    app->ShutDown();
    app->settings.reset();
    // Dialogs that the start shows (the flow diagram of a guided open) are
    // answered at once: nobody sits at the display.
    SetModalResponder([](wxDialog&) { return int(wxID_OK); });
    if (!app->InitInstance(ParseQuarnoCommandLine({"quarno", "--nosplash", path})))
        return nullptr;
    app->GetMainFrame()->SetSize(0, 0, 1024, 768);
    wxYield();
    return app;
}

// The mesh view of the program started on the plate of size m, on the
// display; none (the benchmark skipped with the reason) without a display
// or when the problem did not open.
CQuarnoView* ViewOfStartedProgram(benchmark::State& state, int m)
{
    if (!Toolkit()) {
        state.SkipWithError("no display: the mesh view is not drawn");
        return nullptr;
    }
    CQuarnoApp* app = StartedProgram(ProblemFile(m));
    CQuarnoDoc* doc = app ? app->GetActiveDocument() : nullptr;
    CQuarnoView* view = doc ? doc->GetMainView() : nullptr;
    if (!view || !doc->IsRead() || !view->GetCanvas()) {
        state.SkipWithError("the program did not open the problem");
        return nullptr;
    }
    return view;
}

// One repaint of the mesh view into an off-screen picture of the canvas's
// size, in seconds.
double Redraw(CQuarnoView* view)
{
    const wxSize size = view->GetClientSize();
    wxBitmap bitmap(std::max(1, size.x), std::max(1, size.y), 24);
    wxMemoryDC dc(bitmap);
    const auto start = Clock::now();
    dc.SetBackground(view->backgroundBrush);
    dc.Clear();
    view->OnDraw(&dc);
    return Since(start);
}

void BM_QuarnoRedraw(benchmark::State& state)
{
    const int m = static_cast<int>(state.range(0));
    const bool zoomed = state.range(1) != 0;
    CQuarnoView* view = ViewOfStartedProgram(state, m);
    if (!view)
        return;
    const KernelFigure& kernel = Kernel(m);
    if (zoomed) {
        // A tenth of the plate's width around its lower right corner.
        const wxPoint a = view->drawContext.WorldToDevice(CPoint3D(0.9, 0.0, 0.0));
        const wxPoint b = view->drawContext.WorldToDevice(CPoint3D(1.0, 0.1, 0.0));
        view->drawContext.ZoomToRect(std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y));
    }
    double best = 1e300;
    for (auto _ : state) {
        const double seconds = Redraw(view);
        state.SetIterationTime(seconds);
        best = std::min(best, seconds);
    }
    struct rusage usage {};
    ::getrusage(RUSAGE_SELF, &usage);
    state.counters["program_peak_MB"] = usage.ru_maxrss / 1024.0;
    state.counters["equations"] = kernel.equations;
    state.counters["redraw_s"] = best;
    state.counters["kernel_s"] = kernel.seconds;
    state.counters["ratio_to_kernel"] = best / kernel.seconds;
}

BENCHMARK(BM_QuarnoRedraw)
    ->Args({91, 0})
    ->Args({91, 1})
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);

void BM_QuarnoResize(benchmark::State& state)
{
    const int m = static_cast<int>(state.range(0));
    CQuarnoView* view = ViewOfStartedProgram(state, m);
    if (!view)
        return;
    const KernelFigure& kernel = Kernel(m);
    wxWindow* frame = GetQuarnoApp()->GetMainFrame();
    CPaintRecorder paints(view->GetCanvas());
    double best = 0.0;
    int most = 0;
    TimeResizes(
        state, paints, frame, wxSize(1200, 900), wxSize(1024, 768), [](Clock::time_point) { return 0.0; },
        best, most);
    state.counters["equations"] = kernel.equations;
    state.counters["resize_s"] = best;
    state.counters["paints_per_resize"] = most;
    state.counters["kernel_s"] = kernel.seconds;
    state.counters["ratio_to_kernel"] = best / kernel.seconds;
}

BENCHMARK(BM_QuarnoResize)->Arg(91)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(4);

} // namespace

int main(int argc, char** argv)
{
    bool ok = true;
    g_display = StartProgramBenchmarks(argc, argv, "No display: the mesh view's redraw is not measured.", ok);
    if (!ok)
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    if (g_display && wxTheApp) {
        if (CQuarnoApp* app = GetQuarnoApp())
            app->ShutDown();
        wxEntryCleanup();
    }
    return 0;
}
