// Quarnoview on a large model: 316 x 316 nodes (99 856 nodes, 99 225
// four-node quadrilaterals) with a nodal displacement field, drawn through
// the window device into a view of 1000 x 700 pixels as the program draws.
//   - vectors: the displacement arrows coloured by their modulus, recorded
//     and drawn with the mesh (one picture, as the "Vectores" action makes);
//   - redraw: the picture drawn again, as after a resize;
//   - resize: the window given a new size, from the request until the view
//     has been painted with the picture at that size, as the program's
//     loop draws it, with how many paints that took (the toolkit paints the
//     view as the size changes, with the picture before; then the new one).
// Each figure's target is under half a second: ratio_to_target below 1.
// Needs a display; without one a line says so and nothing is measured.
#include "PaintRecorder.h"
#include "ProgramBench.h"

#include "Contours.h"
#include "DrawlibView.h"
#include "MeshReader.h"
#include "ModelDrawing.h"
#include "Modelo.h"
#include "ResultsReader.h"
#include "ResultsTree.h"
#include "Vectors.h"
#include "drawlib.h"
#include "drawlib_wx.h"
#include "vdevice.h"

#include <benchmark/benchmark.h>

#include <wx/app.h>
#include <wx/frame.h>
#include <wx/init.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <thread>

namespace {

using Clock = std::chrono::steady_clock;

double Since(Clock::time_point start)
{
    return std::chrono::duration<double>(Clock::now() - start).count();
}

constexpr int SIDE = 316;
constexpr double TARGET_SECONDS = 0.5;

// The mesh file and the results beside it, as the solver writes them.
std::string WriteModel()
{
    const std::string mesh = Folder().File("plate.dat");
    const int nodes = SIDE * SIDE, elements = (SIDE - 1) * (SIDE - 1);
    std::FILE* f = std::fopen(mesh.c_str(), "w");
    if (!f)
        return std::string();
    std::fprintf(f, "# Quarnodel v.2.00. Fichero de resultados.\n"
                    "#   POSTPROCESS_UNITS: STRESS_FORCE = NEWTONS STRESS_SURFACE = M2 /\n"
                    "#                      DISPLACEMENTS = M REACTIONS = NEWTONS\n"
                    "#   Archivo de datos: plate.gen\n"
                    "#    1-1-2026, 10:0\n"
                    " elementos    puntos     nodos\n%d %d 4\n     node_i        coord_x        coord_y\n",
                 elements, nodes);
    for (int j = 0; j < SIDE; ++j)
        for (int i = 0; i < SIDE; ++i)
            std::fprintf(f, "%d %g %g\n", j * SIDE + i + 1, i / double(SIDE - 1), j / double(SIDE - 1));
    std::fprintf(f, "  elem_i   node1   node2   node3  material\n");
    int e = 0;
    for (int j = 0; j + 1 < SIDE; ++j)
        for (int i = 0; i + 1 < SIDE; ++i) {
            const int a = j * SIDE + i + 1;
            std::fprintf(f, "%d %d %d %d %d 1\n", ++e, a, a + 1, a + 1 + SIDE, a + SIDE);
        }
    std::fclose(f);
    f = std::fopen(Folder().File("plate.res").c_str(), "w");
    if (!f)
        return std::string();
    // A cantilever's bending: the deflection grows with the square of x.
    std::fprintf(f, "Desplazamientos    2    1    2    1    0\n");
    for (int j = 0; j < SIDE; ++j)
        for (int i = 0; i < SIDE; ++i) {
            const double x = i / double(SIDE - 1), y = j / double(SIDE - 1);
            std::fprintf(f, "%d %g %g\n", j * SIDE + i + 1, -1e-3 * x * (y - 0.5), -1e-3 * x * x);
        }
    std::fclose(f);
    return mesh;
}

bool g_display = false;
char g_program[] = "quarnoview_bench";
wxFrame* g_frame = nullptr;

// The toolkit, a frame with the view, the window device open on it and the
// model read: false when any of it failed.
bool Started()
{
    static int state = 0;  // 0 not tried, 1 ready, -1 failed
    if (state != 0)
        return state == 1;
    state = -1;
    if (!g_display)
        return false;
    wxApp::SetInstance(new wxApp);
    int argc = 1;
    char* argv[] = {g_program, nullptr};
    if (!wxEntryStart(argc, argv) || !wxTheApp->CallOnInit())
        return false;
    g_frame = new wxFrame(nullptr, wxID_ANY, "Quarnoview", wxPoint(0, 0), wxSize(1000, 700));
    auto* view = new CDrawlibView(g_frame, wxID_ANY, wxPoint(0, 0), g_frame->GetClientSize());
    g_frame->Show();
    wxYield();
    mswin_attach(view);
    mswin_setwindow(g_frame);
    vinit("mswin");
    winopen("");
    while (vdevice.dev.checkkey() == REDRAW) {
    }
    const std::string mesh = WriteModel();
    if (mesh.empty() || open_model(mesh) != 254)
        return false;
    load_results(Folder().File("plate.res"));
    if (!modelo->results_loaded || !step_result(0))
        return false;
    first_drawing();
    state = 1;
    return true;
}

void Report(benchmark::State& state, double best)
{
    state.counters["nodes"] = SIDE * SIDE;
    state.counters["seconds"] = best;
    state.counters["ratio_to_target"] = best / TARGET_SECONDS;
}

void BM_Vectors(benchmark::State& state)
{
    if (!Started()) {
        state.SkipWithError("no display, or the model was not read");
        return;
    }
    double best = 1e300;
    for (auto _ : state) {
        const auto start = Clock::now();
        vector_arrows(*step_result(0), 2, 1);
        const double seconds = Since(start);
        state.SetIterationTime(seconds);
        best = std::min(best, seconds);
    }
    Report(state, best);
}

void BM_Redraw(benchmark::State& state)
{
    if (!Started()) {
        state.SkipWithError("no display, or the model was not read");
        return;
    }
    vector_arrows(*step_result(0), 2, 1);
    double best = 1e300;
    for (auto _ : state) {
        const auto start = Clock::now();
        redraw_model();
        const double seconds = Since(start);
        state.SetIterationTime(seconds);
        best = std::min(best, seconds);
    }
    Report(state, best);
}

void BM_Resize(benchmark::State& state)
{
    if (!Started()) {
        state.SkipWithError("no display, or the model was not read");
        return;
    }
    vector_arrows(*step_result(0), 2, 1);
    while (vdevice.dev.checkkey() == REDRAW) {
    }
    wxWindow* view = g_frame->GetChildren().front();
    CPaintRecorder paints(view);
    double best = 0.0;
    int most = 0;
    // The program's loop: the waits until the redraw event, the redraw, the
    // next wait, which may paint the picture already.
    TimeResizes(
        state, paints, g_frame, wxSize(1100, 760), wxSize(1000, 700),
        [](Clock::time_point start) {
            const auto limit = start + std::chrono::seconds(5);
            while (vdevice.dev.checkkey() != REDRAW && Clock::now() < limit) {
            }
            redraw_model();
            vdevice.dev.checkkey();
            return Since(start);
        },
        best, most);
    Report(state, best);
    state.counters["paints_per_resize"] = most;
}

BENCHMARK(BM_Vectors)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_Redraw)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_Resize)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(4);

} // namespace

int main(int argc, char** argv)
{
    bool ok = true;
    g_display = StartProgramBenchmarks(argc, argv, "No display: Quarnoview's drawing is not measured.", ok);
    if (!ok)
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    if (vdevice.initialised)
        gexit();
    // The window device is made at its first use and asks the toolkit for
    // colours: without a display there is none to free.
    if (g_display)
        mswin_free();
    delete_modelo();
    if (wxTheApp)
        wxEntryCleanup();
    return 0;
}
