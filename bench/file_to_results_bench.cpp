// Whole problems from file to results against CalculiX (ccx) on the same
// mesh: the solver's computation (the keyword file read, every element matrix
// and load computed and assembled, the supports imposed, the system solved,
// the reactions formed, the mesh and results files written, in the
// document's order) and ccx on the same mesh written as its input deck, each
// in a process of its own, one thread each. Reported per size: both times,
// their ratio and both peak memories (the largest resident set of each
// process).
//
// The problem is a 1 m square steel plate, 0.01 m thick, of m x m eight-node
// quadrilaterals, clamped at x = 0 and sheared by 100 kN along x = 1 (the
// consistent nodal forces of a uniform traction, given as point loads so
// that both programs carry the same loads). Nodes are numbered column by
// column along x, which gives the narrowest band of this mesh.
//
// Where ccx is not installed, the comparison is skipped with a line that says
// so and only the solver's figures are reported.
#include "FemProblem.h"
#include "PlaneStressProblem.h"
#include "ScratchFolder.h"
#include "ProblemComputation.h"
#include "StringTable.h"
#include "UserPrompt.h"

#include <benchmark/benchmark.h>

#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

extern char** environ;

namespace {


// Node numbering of an m x m plate of eight-node quadrilaterals, column by
// column: corner column i (x = i/m) holds 2m + 1 nodes at y = r/(2m), the
// middle column i (x = (i + 1/2)/m) holds m + 1 nodes at y = r/m.
struct Plate {
    int m;
    int CornerColumn(int i) const { return i * (3 * m + 2); }
    int Corner(int i, int r) const { return CornerColumn(i) + r + 1; }
    int Middle(int i, int r) const { return CornerColumn(i) + 2 * m + 1 + r + 1; }
    int Nodes() const { return 3 * m * m + 4 * m + 1; }
    // Element (i, j), i along x, j along y, counter-clockwise from its lower
    // left corner, each side's middle node after the corner it starts from.
    std::vector<int> Element(int i, int j) const
    {
        return {Corner(i, 2 * j),     Middle(i, j),     Corner(i + 1, 2 * j),     Corner(i + 1, 2 * j + 1),
                Corner(i + 1, 2 * j + 2), Middle(i, j + 1), Corner(i, 2 * j + 2), Corner(i, 2 * j + 1)};
    }
    struct Point {
        int node;
        double x;
        double y;
    };
    std::vector<Point> Points() const
    {
        std::vector<Point> points;
        for (int i = 0; i <= m; ++i) {
            for (int r = 0; r <= 2 * m; ++r)
                points.push_back({Corner(i, r), double(i) / m, double(r) / (2 * m)});
            if (i < m)
                for (int r = 0; r <= m; ++r)
                    points.push_back({Middle(i, r), (i + 0.5) / m, double(r) / m});
        }
        return points;
    }
    // Nodal forces in y along x = 1: each side carries P/m, a sixth at each
    // corner and two thirds at its middle.
    std::vector<std::pair<int, double>> Loads(double total) const
    {
        std::vector<double> load(2 * m + 1, 0.0);
        const double side = total / m;
        for (int j = 0; j < m; ++j) {
            load[2 * j] += side / 6.0;
            load[2 * j + 1] += side * 2.0 / 3.0;
            load[2 * j + 2] += side / 6.0;
        }
        std::vector<std::pair<int, double>> loads;
        for (int r = 0; r <= 2 * m; ++r)
            loads.push_back({Corner(m, r), load[r]});
        return loads;
    }
};

constexpr double YOUNG = 2.1e11, POISSON = 0.3, THICKNESS = 0.01, SHEAR = 1.0e5;

std::FILE* OpenForWriting(const std::string& path)
{
    std::FILE* f = std::fopen(path.c_str(), "w");
    if (!f)
        throw std::runtime_error("cannot write " + path);
    return f;
}

std::string WriteKeywordFile(const Plate& plate)
{
    const std::string path = Folder().File("plate" + std::to_string(plate.m) + ".gen");
    std::FILE* f = OpenForWriting(path);
    const int m = plate.m;
    std::fprintf(f, "QUARNODEL: placa de %d x %d cuadrilateros de 8 nodos\nSTART:\nCONTROL_DATA\n", m, m);
    std::fprintf(f, "   GEOMETRY: 2D\n   PROBLEM_TYPE: PLANE_STRESS\n");
    std::fprintf(f, "   DIMENSIONS: NPOIN=%7d NELEM=%7d /\n               NSETS=    1\n", plate.Nodes(), m * m);
    std::fprintf(f, "END_CONTROL_DATA\nGENERAL_DATA\n  GEOMETRY: NO_INTERPOLATE    MESH = M\n");
    int e = 0;
    for (int i = 0; i < m; ++i)
        for (int j = 0; j < m; ++j) {
            std::fprintf(f, "%9d%8d", ++e, 1);
            for (int node : plate.Element(i, j))
                std::fprintf(f, "%7d", node);
            std::fprintf(f, "\n");
        }
    for (const Plate::Point& p : plate.Points())
        std::fprintf(f, "%9d %17.10f %17.10f\n", p.node, p.x, p.y);
    std::fprintf(f, "  END_GEOMETRY\n  SETS\n   SET= 1 TYPE=1 NODES=   8\n");
    std::fprintf(f, "     ELEMENT_DATA: INT_RULE=3 INT_POINTS= 9 MODEL=ELASTIC THICKNESS=%g\n", THICKNESS);
    // The reader asks for a positive density; this one's self weight is
    // 1e-13 of the load, so that both programs carry the same forces.
    std::fprintf(f, "     MATERIAL_DATA: DENSI=1e-9 YOUNG=%e POISS=%g DESCRIPTOR='Acero'\n", YOUNG, POISSON);
    std::fprintf(f, "   END_SET\n  END_SETS\nEND_GENERAL_DATA\nINTERVAL_DATA: NSTEP=1\n");
    std::fprintf(f, "  LOAD: NEW_LOAD\n    POINT_LOAD\n");
    for (const auto& load : plate.Loads(SHEAR))
        std::fprintf(f, "      NODE=%7d FX=0 FY=%.12g\n", load.first, load.second);
    std::fprintf(f, "\tEND_POINT_LOAD\n  END_LOAD\n  BOUNDARY: NEW_BOUNDARY\n");
    for (int r = 0; r <= 2 * m; ++r)
        std::fprintf(f, "%8d 11  0.000000  0.000000\n", plate.Corner(0, r));
    std::fprintf(f, "  END_BOUNDARY\nEND_INTERVAL_DATA\nSTOP\n");
    std::fclose(f);
    return path;
}

// The same plate as a CalculiX deck: plane-stress eight-node elements (CPS8:
// corners first, then the middle nodes), the same supports and loads,
// displacements, strains and stresses written to its results file.
std::string WriteCcxDeck(const Plate& plate)
{
    const std::string job = "plate" + std::to_string(plate.m) + "_ccx";
    std::FILE* f = OpenForWriting(Folder().File(job + ".inp"));
    std::fprintf(f, "*HEADING\nPlate of %d x %d eight-node quadrilaterals\n*NODE\n", plate.m, plate.m);
    for (const Plate::Point& p : plate.Points())
        std::fprintf(f, "%d, %.10f, %.10f, 0.0\n", p.node, p.x, p.y);
    std::fprintf(f, "*ELEMENT, TYPE=CPS8, ELSET=EALL\n");
    int e = 0;
    for (int i = 0; i < plate.m; ++i)
        for (int j = 0; j < plate.m; ++j) {
            const std::vector<int> n = plate.Element(i, j);
            std::fprintf(f, "%d, %d, %d, %d, %d, %d, %d, %d, %d\n", ++e, n[0], n[2], n[4], n[6], n[1], n[3],
                         n[5], n[7]);
        }
    std::fprintf(f, "*MATERIAL, NAME=STEEL\n*ELASTIC\n%e, %g\n", YOUNG, POISSON);
    std::fprintf(f, "*SOLID SECTION, ELSET=EALL, MATERIAL=STEEL\n%g\n*BOUNDARY\n", THICKNESS);
    for (int r = 0; r <= 2 * plate.m; ++r)
        std::fprintf(f, "%d, 1, 2, 0.0\n", plate.Corner(0, r));
    std::fprintf(f, "*STEP\n*STATIC\n*CLOAD\n");
    for (const auto& load : plate.Loads(SHEAR))
        std::fprintf(f, "%d, 2, %.12g\n", load.first, load.second);
    std::fprintf(f, "*NODE FILE\nU\n*EL FILE\nS, E\n*END STEP\n");
    std::fclose(f);
    return job;
}

// Messages of the solver go to the standard error; questions are answered
// Yes.
class CStderrPrompt : public CUserPrompt {
public:
    int MessageBox(const std::string& text, const std::string&, unsigned) override
    {
        std::fprintf(stderr, "%s\n", text.c_str());
        return IDYES;
    }
    std::string LoadString(unsigned id) override
    {
        const char* text = SolverString(id);
        return text ? text : "";
    }
};

// What one run of the solver tells its parent through a pipe.
struct SolverReport {
    int ok = 0;
    int equations = 0;
    int diagonals = 0;
    int iterations = 0;
    double residual = 0.0;
    double tipDisplacement = 0.0; // y displacement of the loaded edge's lower corner, m
};

struct Run {
    double seconds = 0.0;
    long peakKilobytes = 0;
    int status = -1;
};

// Runs work in a child process; returns its wall time, peak resident set and
// exit status.
template <typename Work>
Run InChild(Work work)
{
    Run run;
    const auto start = std::chrono::steady_clock::now();
    const pid_t child = ::fork();
    if (child < 0)
        throw std::runtime_error("fork failed");
    if (child == 0)
        ::_exit(work());
    int status = 0;
    struct rusage usage {};
    if (::wait4(child, &status, 0, &usage) != child)
        throw std::runtime_error("wait failed");
    run.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    run.peakKilobytes = usage.ru_maxrss;
    run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

Run SolverRun(const std::string& problemFile, const Plate& plate, SolverReport& report)
{
    int fds[2];
    if (::pipe(fds) != 0)
        throw std::runtime_error("pipe failed");
    const std::string meshFile = Folder().File("plate" + std::to_string(plate.m) + ".dat");
    const Run run = InChild([&] {
        ::close(fds[0]);
        SolverReport r;
        CStderrPrompt prompt;
        SetUserPrompt(&prompt);
        CPlaneStressProblem problem(problemFile, FORMAT_KEYWORD);
        if (problem.bError == 0) {
            AssembleProblem(problem);
            const CBandMatrix K0 = problem.GetGlobalStiffness();
            const CVector f0 = problem.GetGlobalForces();
            if (!ConstrainAndSolve(problem))
                std::fprintf(stderr, "%s\n", problem.GetSolveErrorText().GetText().c_str());
            problem.ComputeReactions(K0, f0);
            r.ok = problem.WriteResults(meshFile, 2);
            r.equations = problem.nTotalDofs;
            r.diagonals = problem.K.GetDiagonals();
            r.iterations = problem.GetSolveIterations();
            r.residual = problem.GetSolveResidual();
            r.tipDisplacement = problem.GetNodeDisplacements(plate.Corner(plate.m, 0))(2);
        } else {
            std::fprintf(stderr, "%s\n", problem.GetErrorText().GetText().c_str());
        }
        const bool sent = ::write(fds[1], &r, sizeof r) == static_cast<ssize_t>(sizeof r);
        return r.ok && sent ? 0 : 1;
    });
    ::close(fds[1]);
    const bool received = ::read(fds[0], &report, sizeof report) == static_cast<ssize_t>(sizeof report);
    ::close(fds[0]);
    if (run.status != 0 || !received || !report.ok)
        throw std::runtime_error("the solver failed on " + problemFile + " (status " + std::to_string(run.status) + ")");
    return run;
}

// The ccx program on the search path, or empty.
std::string FindCcx()
{
    const char* path = std::getenv("PATH");
    std::string list = path ? path : "/usr/bin:/bin";
    size_t from = 0;
    while (from <= list.size()) {
        const size_t to = std::min(list.find(':', from), list.size());
        const std::string candidate = list.substr(from, to - from) + "/ccx";
        if (::access(candidate.c_str(), X_OK) == 0)
            return candidate;
        from = to + 1;
    }
    return std::string();
}

// ccx -i job in the scratch folder, one thread, its output discarded.
Run CcxRun(const std::string& ccx, const std::string& job)
{
    std::vector<std::string> env;
    for (char** e = environ; *e; ++e) {
        const std::string entry = *e;
        if (entry.rfind("OMP_NUM_THREADS=", 0) != 0 && entry.rfind("CCX_NPROC", 0) != 0)
            env.push_back(entry);
    }
    env.push_back("OMP_NUM_THREADS=1");
    env.push_back("CCX_NPROC_EQUATION_SOLVER=1");
    env.push_back("CCX_NPROC_RESULTS=1");
    env.push_back("CCX_NPROC_STIFFNESS=1");
    std::vector<char*> envp;
    for (std::string& entry : env)
        envp.push_back(entry.data());
    envp.push_back(nullptr);
    const std::string folder = Folder().path;
    const Run run = InChild([&] {
        if (::chdir(folder.c_str()) != 0)
            return 126;
        const int quiet = ::open("/dev/null", O_WRONLY);
        if (quiet >= 0) {
            ::dup2(quiet, 1);
            ::dup2(quiet, 2);
        }
        const char* argv[] = {ccx.c_str(), "-i", job.c_str(), nullptr};
        ::execve(argv[0], const_cast<char* const*>(argv), envp.data());
        return 127;
    });
    if (run.status != 0)
        throw std::runtime_error("ccx failed on " + job);
    return run;
}

// The y displacement of a node in ccx's printed results file (.frd), m.
double CcxDisplacement(const std::string& job, int node)
{
    std::FILE* f = std::fopen((Folder().path + "/" + job + ".frd").c_str(), "r");
    if (!f)
        return 0.0;
    char line[512];
    bool inDisplacements = false;
    double value = 0.0;
    while (std::fgets(line, sizeof line, f)) {
        if (std::strncmp(line, " -4", 3) == 0)
            inDisplacements = std::strncmp(line, " -4  DISP", 9) == 0;
        else if (std::strncmp(line, " -3", 3) == 0)
            inDisplacements = false;
        if (inDisplacements && std::strncmp(line, " -1", 3) == 0 && std::strlen(line) > 13 + 24 &&
            std::atoi(std::string(line + 3, 10).c_str()) == node) {
            value = std::atof(std::string(line + 25, 12).c_str());
            break;
        }
    }
    std::fclose(f);
    return value;
}

void BM_FileToResultsVsCcx(benchmark::State& state)
{
    const Plate plate{static_cast<int>(state.range(0))};
    const std::string problemFile = WriteKeywordFile(plate);
    const std::string ccx = FindCcx();
    const std::string job = ccx.empty() ? std::string() : WriteCcxDeck(plate);
    double ours = 1e300, theirs = 1e300;
    long ourPeak = 0, theirPeak = 0;
    SolverReport report;
    for (auto _ : state) {
        const Run run = SolverRun(problemFile, plate, report);
        state.SetIterationTime(run.seconds);
        ours = std::min(ours, run.seconds);
        ourPeak = std::max(ourPeak, run.peakKilobytes);
        if (!ccx.empty()) {
            const Run peer = CcxRun(ccx, job);
            theirs = std::min(theirs, peer.seconds);
            theirPeak = std::max(theirPeak, peer.peakKilobytes);
        }
    }
    state.counters["equations"] = report.equations;
    state.counters["diagonals"] = report.diagonals;
    state.counters["iterations"] = report.iterations;
    state.counters["residual"] = report.residual;
    state.counters["ours_s"] = ours;
    state.counters["ours_peak_MB"] = ourPeak / 1024.0;
    if (ccx.empty()) {
        state.SetLabel("ccx not installed: no comparison");
        return;
    }
    state.counters["ccx_s"] = theirs;
    state.counters["ccx_peak_MB"] = theirPeak / 1024.0;
    state.counters["ratio_to_ccx"] = ours / theirs;
    state.counters["peak_ratio_to_ccx"] = double(ourPeak) / double(theirPeak);
    const double peerTip = CcxDisplacement(job, plate.Corner(plate.m, 0));
    state.counters["tip_rel_diff"] =
        peerTip != 0.0 ? std::abs(report.tipDisplacement - peerTip) / std::abs(peerTip) : -1.0;
}

// 2 090, 19 952 and 50 416 equations; times are the best of three runs.
BENCHMARK(BM_FileToResultsVsCcx)
    ->Arg(18)
    ->Arg(57)
    ->Arg(91)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);

} // namespace

int main(int argc, char** argv)
{
    if (FindCcx().empty())
        std::printf("ccx (CalculiX) is not installed: the comparison with it is skipped.\n");
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
