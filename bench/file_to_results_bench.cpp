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
#include "PlateProblem.h"

#include <benchmark/benchmark.h>

#include <sys/stat.h>
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <stdexcept>
#include <string>
#include <vector>

extern char** environ;

namespace {

// The same plate as a CalculiX deck: plane-stress eight-node elements (CPS8:
// corners first, then the middle nodes), the same supports and loads,
// displacements, strains and stresses written to its results file.
std::string WriteCcxDeck(const Plate& plate)
{
    const std::string job = "plate" + std::to_string(plate.m) + "_ccx";
    std::FILE* f = OpenForWriting(Folder().File(job + ".inp"));
    std::fprintf(f, "*HEADING\nPlate of %d x %d eight-node quadrilaterals\n*NODE\n", plate.m, plate.m);
    for (const PlatePoint& p : plate.Points())
        std::fprintf(f, "%d, %.10f, %.10f, 0.0\n", p.node, p.x, p.y);
    std::fprintf(f, "*ELEMENT, TYPE=CPS8, ELSET=EALL\n");
    int e = 0;
    for (int i = 0; i < plate.m; ++i)
        for (int j = 0; j < plate.m; ++j) {
            const std::vector<int> n = plate.Element(i, j);
            std::fprintf(f, "%d, %d, %d, %d, %d, %d, %d, %d, %d\n", ++e, n[0], n[2], n[4], n[6], n[1], n[3],
                         n[5], n[7]);
        }
    std::fprintf(f, "*MATERIAL, NAME=STEEL\n*ELASTIC\n%e, %g\n", PLATE_YOUNG, PLATE_POISSON);
    std::fprintf(f, "*SOLID SECTION, ELSET=EALL, MATERIAL=STEEL\n%g\n*BOUNDARY\n", PLATE_THICKNESS);
    for (int r = 0; r <= 2 * plate.m; ++r)
        std::fprintf(f, "%d, 1, 2, 0.0\n", plate.Corner(0, r));
    std::fprintf(f, "*STEP\n*STATIC\n*CLOAD\n");
    for (const auto& load : plate.Loads(PLATE_SHEAR))
        std::fprintf(f, "%d, 2, %.12g\n", load.first, load.second);
    std::fprintf(f, "*NODE FILE\nU\n*EL FILE\nS, E\n*END STEP\n");
    std::fclose(f);
    return job;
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
    const std::string name = "plate" + std::to_string(plate.m);
    const std::string problemFile = WriteKeywordFile(plate, name);
    const std::string ccx = FindCcx();
    const std::string job = ccx.empty() ? std::string() : WriteCcxDeck(plate);
    double ours = 1e300, theirs = 1e300;
    long ourPeak = 0, theirPeak = 0;
    SolverReport report;
    for (auto _ : state) {
        const Run run = SolverRun(problemFile, Folder().File(name + ".dat"), plate.TipNode(), report);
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

// 2 090, 19 952, 50 416 and 100 880 equations; times are the best of three
// runs.
BENCHMARK(BM_FileToResultsVsCcx)
    ->Arg(18)
    ->Arg(57)
    ->Arg(91)
    ->Arg(129)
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
