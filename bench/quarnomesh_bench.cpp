// Quarnomesh on a student's large mesh, each figure as a ratio to the solver
// kernel's own file-to-results time on the same mesh, measured in the same
// run (the plate of PlateProblem.h, 141 x 141 four-node quadrilaterals:
// 19 881 elements, 40 328 equations):
//   - read: the document opens the problem file as the program does, in a
//     process of its own (no window);
//   - open and save as the program does them, with the view: the file read
//     and the view fitted to it, or the file written, each followed by the
//     one repaint of the view that it causes;
//   - redraw: one repaint of the view at full view and zoomed in;
//   - save of eight-node elements: "Guardar como" of the plate of 141 x 141
//     eight-node quadrilaterals (19 881 elements, 60 208 nodes), the file
//     written in full, without the view. Its target is under half a second
//     (ratio_to_target below 1), whatever the kernel's time.
// The view is drawn off screen at its window's size; without a display only
// the read is measured, with a line that says so.
#include "PlateProblem.h"
#include "ProgramBench.h"

#include "MeshSettings.h"
#include "QuarnomeshDoc.h"
#include "QuarnomeshView.h"

#include <benchmark/benchmark.h>

#include <wx/app.h>
#include <wx/dcmemory.h>
#include <wx/frame.h>
#include <wx/init.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <string>

namespace {

using Clock = std::chrono::steady_clock;

double Since(Clock::time_point start)
{
    return std::chrono::duration<double>(Clock::now() - start).count();
}

constexpr int MESH = 141;

const std::string& ProblemFile()
{
    static const std::string path = WriteKeywordFile(Plate4{MESH}, "plate4_" + std::to_string(MESH));
    return path;
}

// The kernel's file-to-results time on the same mesh: the best of three.
double KernelSeconds()
{
    static double best = 0.0;
    if (best > 0.0)
        return best;
    best = 1e300;
    for (int run = 0; run < 3; ++run) {
        SolverReport report;
        const Run r = SolverRun(ProblemFile(), Folder().File("kernel4.dat"), Plate4{MESH}.TipNode(), report);
        best = std::min(best, r.seconds);
    }
    return best;
}

void Report(benchmark::State& state, double seconds)
{
    state.counters["elements"] = MESH * MESH;
    state.counters["seconds"] = seconds;
    state.counters["kernel_s"] = KernelSeconds();
    state.counters["ratio_to_kernel"] = seconds / KernelSeconds();
}

void BM_MeshRead(benchmark::State& state)
{
    KernelSeconds();
    double best = 1e300;
    for (auto _ : state) {
        const Run run = InChild([] {
            CStderrPrompt prompt;
            SetUserPrompt(&prompt);
            CQuarnomeshDoc doc;
            return doc.OnOpenDocument(wxString::FromUTF8(ProblemFile())) && doc.m_elements.size() ==
                                                                                     size_t(MESH * MESH)
                       ? 0
                       : 1;
        });
        if (run.status != 0) {
            state.SkipWithError("the document did not read the mesh");
            return;
        }
        state.SetIterationTime(run.seconds);
        best = std::min(best, run.seconds);
    }
    Report(state, best);
}

// Eight-node plate: the document reads it once, then saves it.
void BM_MeshSaveAsEightNode(benchmark::State& state)
{
    constexpr double kTargetSeconds = 0.5;
    static const std::string source = WriteKeywordFile(Plate{MESH}, "plate8_" + std::to_string(MESH));
    CStderrPrompt prompt;
    SetUserPrompt(&prompt);
    CQuarnomeshDoc doc;
    if (!doc.OnOpenDocument(wxString::FromUTF8(source)) || doc.m_elements.size() != size_t(MESH * MESH)) {
        state.SkipWithError("the document did not read the eight-node mesh");
        SetUserPrompt(nullptr);
        return;
    }
    double best = 1e300;
    for (auto _ : state) {
        const auto start = Clock::now();
        if (!doc.OnSaveDocument(wxString::FromUTF8(Folder().File("guardado8.gen")))) {
            state.SkipWithError("the document did not save the eight-node mesh");
            break;
        }
        const double seconds = Since(start);
        state.SetIterationTime(seconds);
        best = std::min(best, seconds);
    }
    SetUserPrompt(nullptr);
    state.counters["elements"] = MESH * MESH;
    state.counters["seconds"] = best;
    state.counters["target_s"] = kTargetSeconds;
    state.counters["ratio_to_target"] = best / kTargetSeconds;
}

BENCHMARK(BM_MeshSaveAsEightNode)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);

BENCHMARK(BM_MeshRead)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);

// The toolkit on the display, started at the first drawing: the reading
// runs in child processes before, without it.
bool g_display = false;
char g_program[] = "quarnomesh_bench";

bool Toolkit()
{
    static bool started = false;
    if (!started && g_display) {
        started = true;
        wxApp::SetInstance(new wxApp);
        int argc = 1;
        char* argv[] = {g_program, nullptr};
        g_display = wxEntryStart(argc, argv);
    }
    return g_display;
}

// The program's view in a window of its own over the document.
struct Program {
    CMeshSettings settings;
    CStderrPrompt prompt;
    CQuarnomeshDoc doc;
    wxFrame* frame = nullptr;
    CQuarnomeshView* view = nullptr;

    Program()
    {
        SetUserPrompt(&prompt);
        SetMeshSettings(&settings);
        frame = new wxFrame(nullptr, wxID_ANY, "Quarnomesh");
        frame->SetClientSize(1024, 768);
        view = new CQuarnomeshView(frame);
        view->SetSize(0, 0, 1024, 768);
        view->SetDocument(&doc);
        view->OnInitialUpdate();
    }
    ~Program()
    {
        frame->Destroy();
        SetMeshSettings(nullptr);
    }
    // One repaint of the view into an off-screen picture of its size.
    void Repaint()
    {
        const wxSize size = view->GetClientSize();
        wxBitmap bitmap(std::max(1, size.x), std::max(1, size.y), 24);
        wxMemoryDC dc(bitmap);
        dc.Clear();
        view->OnDraw(dc, false);
    }
    bool Open()
    {
        if (!doc.OnOpenDocument(wxString::FromUTF8(ProblemFile())))
            return false;
        view->OnInitialUpdate();
        Repaint();
        return doc.m_elements.size() == size_t(MESH * MESH);
    }
};

Program* g_running = nullptr;  // made at the first drawing, deleted before the toolkit ends

Program* TheProgram()
{
    if (!g_running && Toolkit())
        g_running = new Program;
    return g_running;
}

void BM_MeshOpen(benchmark::State& state)
{
    Program* program = TheProgram();
    if (!program) {
        state.SkipWithError("no display: the view is not drawn");
        return;
    }
    double best = 1e300;
    for (auto _ : state) {
        const auto start = Clock::now();
        if (!program->Open()) {
            state.SkipWithError("the program did not open the mesh");
            return;
        }
        const double seconds = Since(start);
        state.SetIterationTime(seconds);
        best = std::min(best, seconds);
    }
    Report(state, best);
}

void BM_MeshSaveAs(benchmark::State& state)
{
    Program* program = TheProgram();
    if (!program || !program->Open()) {
        state.SkipWithError("no display or no mesh: nothing to save");
        return;
    }
    double best = 1e300;
    for (auto _ : state) {
        const auto start = Clock::now();
        if (!program->doc.OnSaveDocument(wxString::FromUTF8(Folder().File("guardado.gen")))) {
            state.SkipWithError("the program did not save the mesh");
            return;
        }
        program->Repaint();
        const double seconds = Since(start);
        state.SetIterationTime(seconds);
        best = std::min(best, seconds);
    }
    Report(state, best);
}

void BM_MeshRedraw(benchmark::State& state)
{
    Program* program = TheProgram();
    if (!program || !program->Open()) {
        state.SkipWithError("no display or no mesh: nothing to draw");
        return;
    }
    if (state.range(0) != 0) {
        // A tenth of the plate's width around its lower right corner.
        CDrawContext& context = program->view->drawContext;
        const wxPoint a = context.WorldToDevice(CPoint3D(0.9, 0.0, 0.0));
        const wxPoint b = context.WorldToDevice(CPoint3D(1.0, 0.1, 0.0));
        context.ZoomToRect(std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y));
    }
    double best = 1e300;
    for (auto _ : state) {
        const auto start = Clock::now();
        program->Repaint();
        const double seconds = Since(start);
        state.SetIterationTime(seconds);
        best = std::min(best, seconds);
    }
    Report(state, best);
}

BENCHMARK(BM_MeshOpen)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_MeshSaveAs)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_MeshRedraw)->Arg(0)->Arg(1)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

int main(int argc, char** argv)
{
    bool ok = true;
    g_display = StartProgramBenchmarks(argc, argv, "No display: only the document's reading is measured.", ok);
    if (!ok)
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    delete g_running;
    if (wxTheApp)
        wxEntryCleanup();
    return 0;
}
