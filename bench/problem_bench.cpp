// Whole problems from file to results: a keyword problem file is read, every
// element matrix and load computed and assembled, the supports imposed, the
// system solved, the reactions formed, and the mesh and results files
// written, on structured meshes of growing size up to about 50 000
// equations. Each size reports its time as a ratio to LAPACK's banded
// Cholesky (dpbtrf + dpbtrs) of the same constrained stiffness matrix, timed
// in the same run, so that the growth of the cost shows apart from the
// machine's speed.
//
// The problem is a square plate of four-node quadrilaterals, clamped along
// one edge and sheared along the opposite one, numbered across the plate so
// that the band is as narrow as the mesh allows. Up to 200 equations the
// solver uses its direct band solution, above it the iterative one; the
// first size sits on that boundary.
//
// A second benchmark times the supports alone on a long strip, up to a
// million elements.
#include "FemProblem.h"
#include "LapackBand.h"
#include "PlaneStressProblem.h"
#include "ScratchFolder.h"
#include "ProblemComputation.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstddef>
#include <cstdio>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <unistd.h>
#include <vector>

namespace {


// Writes an n x n plate of four-node quadrilaterals in the keyword layout:
// 1 m square, steel, 0.01 m thick, clamped at x = 0, 1 MN/m of shear along
// x = 1. Node (i, j) of the grid is i * (n + 1) + j + 1.
std::string WritePlate(int n)
{
    const std::string path = Folder().File("plate" + std::to_string(n) + ".gen");
    std::FILE* f = std::fopen(path.c_str(), "w");
    if (!f)
        throw std::runtime_error("cannot write " + path);
    const int nodes = (n + 1) * (n + 1);
    auto node = [n](int i, int j) { return i * (n + 1) + j + 1; };
    std::fprintf(f, "QUARNODEL: placa %d x %d\nSTART:\nCONTROL_DATA\n   GEOMETRY: 2D\n", n, n);
    std::fprintf(f, "   PROBLEM_TYPE: PLANE_STRESS\n   DIMENSIONS: NPOIN=%5d NELEM=%5d /\n", nodes, n * n);
    std::fprintf(f, "               NSETS=    1\nEND_CONTROL_DATA\nGENERAL_DATA\n");
    std::fprintf(f, "  GEOMETRY: NO_INTERPOLATE    MESH = M\n");
    int e = 0;
    for (int i = 0; i < n; ++i)
        for (int j = 0; j < n; ++j)
            std::fprintf(f, "%9d%8d%8d%7d%7d%7d\n", ++e, 1, node(i, j), node(i + 1, j),
                         node(i + 1, j + 1), node(i, j + 1));
    for (int i = 0; i <= n; ++i)
        for (int j = 0; j <= n; ++j)
            std::fprintf(f, "%9d %15.6f %15.6f\n", node(i, j), double(i) / n, double(j) / n);
    std::fprintf(f, "  END_GEOMETRY\n  SETS\n   SET= 1 TYPE=1 NODES=   4\n");
    std::fprintf(f, "     ELEMENT_DATA: INT_RULE=3 INT_POINTS= 4 MODEL=ELASTIC THICKNESS=0.01\n");
    std::fprintf(f, "     MATERIAL_DATA: DENSI=78500 YOUNG=2.100000e+11 POISS=0.3 DESCRIPTOR='Acero'\n");
    std::fprintf(f, "   END_SET\n  END_SETS\nEND_GENERAL_DATA\nINTERVAL_DATA: NSTEP=1\n");
    std::fprintf(f, "  LOAD: NEW_LOAD\n    POINT_LOAD\n\tEND_POINT_LOAD\n    FACE_LOAD\n");
    for (int j = 0; j < n; ++j) {
        std::fprintf(f, "      ELEM=%7d NODES=%7d%7d\n", (n - 1) * n + j + 1, node(n, j), node(n, j + 1));
        std::fprintf(f, "      GLOBAL FX=0 FY=1e+06 /\n             FX=0 FY=1e+06\n");
    }
    std::fprintf(f, "    END_FACE_LOAD\n  END_LOAD\n  BOUNDARY: NEW_BOUNDARY\n");
    for (int j = 0; j <= n; ++j)
        std::fprintf(f, "%8d 11  0.000000  0.000000\n", node(0, j));
    std::fprintf(f, "  END_BOUNDARY\nEND_INTERVAL_DATA\nSTOP\n");
    std::fclose(f);
    return path;
}

// Reads, computes and writes; returns the problem for the reference timing.
std::unique_ptr<CFemProblem> FileToResults(const std::string& problemFile, const std::string& meshFile)
{
    auto problem = std::make_unique<CPlaneStressProblem>(problemFile, FORMAT_KEYWORD);
    if (problem->bError)
        throw std::runtime_error("cannot read " + problemFile);
    ComputeProblem(*problem);
    if (!problem->WriteResults(meshFile, 2))
        throw std::runtime_error("cannot write " + meshFile);
    return problem;
}

// LAPACK's banded Cholesky of the constrained stiffness matrix and the
// solution for the constrained forces, in seconds.
double LapackReference(const CFemProblem& problem)
{
    const CBandMatrix& K = problem.K;
    std::vector<double> band = LapackLowerBand(K);
    std::vector<double> b(problem.f.pValues, problem.f.pValues + K.nOrder);
    const double seconds =
        LapackCholeskySeconds(K.nOrder, K.nDiagonals, band, b, "LAPACK refused the stiffness matrix");
    benchmark::DoNotOptimize(b.data());
    return seconds;
}

void BM_FileToResults(benchmark::State& state)
{
    const int n = static_cast<int>(state.range(0));
    const std::string problemFile = WritePlate(n);
    const std::string meshFile = Folder().File("plate" + std::to_string(n) + ".dat");
    Folder().File("plate" + std::to_string(n) + ".res");
    double total = 0.0, reference = 0.0;
    int equations = 0, diagonals = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        auto problem = FileToResults(problemFile, meshFile);
        const auto stop = std::chrono::steady_clock::now();
        const double seconds = std::chrono::duration<double>(stop - start).count();
        state.SetIterationTime(seconds);
        total += seconds;
        reference += LapackReference(*problem);
        equations = problem->nTotalDofs;
        diagonals = problem->K.nDiagonals;
    }
    state.counters["equations"] = equations;
    state.counters["diagonals"] = diagonals;
    state.counters["ratio_to_lapack_cholesky"] = reference > 0.0 ? total / reference : 0.0;
}

// 200, 882, 3 362, 13 122 and 49 928 equations.
BENCHMARK(BM_FileToResults)
    ->Arg(9)
    ->Arg(20)
    ->Arg(40)
    ->Arg(80)
    ->Arg(157)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

// Writes a strip of n four-node quadrilaterals in one row, 1000 m long and
// 1 m high, in the fixed-column layout: steel, 0.01 m thick,
// every node of the bottom edge supported in both directions, a point load
// at the far top corner. Bottom node j is 2j - 1 and top node j is 2j, so
// that the band stays narrow.
std::string WriteStrip(int n)
{
    const std::string path = Folder().File("strip" + std::to_string(n) + ".dat");
    std::FILE* f = std::fopen(path.c_str(), "w");
    if (!f)
        throw std::runtime_error("cannot write " + path);
    const int nodes = 2 * (n + 1);
    std::fprintf(f, "1\nTira de %d elementos\n%d %d %d 1 1 4 2 1 4 0 2 3 0\n", n, nodes, n, n + 1);
    for (int e = 1; e <= n; ++e)
        std::fprintf(f, "%d 1 %d %d %d %d\n", e, 2 * e - 1, 2 * e + 1, 2 * e + 2, 2 * e);
    for (int j = 1; j <= n + 1; ++j) {
        std::fprintf(f, "%d %.6f 0\n", 2 * j - 1, double(j - 1) / n * 1000.0);
        std::fprintf(f, "%d %.6f 1\n", 2 * j, double(j - 1) / n * 1000.0);
    }
    for (int j = 1; j <= n + 1; ++j)
        std::fprintf(f, "%d 11\n", 2 * j - 1);
    std::fprintf(f, "1 2.1e11 0.3 0.01 0\nCargas\n1 0 0\n%d 0 -1000\n", nodes);
    std::fclose(f);
    return path;
}

// Imposing the supports of a long strip whose whole bottom edge is held:
// one support per element, as the computation does it (the cells the
// supports overwrite kept for the reactions, then every support imposed). Only the band around each prescribed equation
// can hold couplings, so the cost grows with the supports times the band,
// not with the supports times the equations. The counter "seconds" is the
// time of every ApplyBoundaryConditions call; the ratio compares it with
// LAPACK's banded Cholesky of the constrained matrix, timed in the same run.
void BM_StripSupports(benchmark::State& state)
{
    const int n = static_cast<int>(state.range(0));
    const std::string problemFile = WriteStrip(n);
    double total = 0.0, reference = 0.0;
    int supports = 0, equations = 0;
    for (auto _ : state) {
        state.PauseTiming();
        CPlaneStressProblem problem(problemFile, FORMAT_FIXED);
        if (problem.bError)
            throw std::runtime_error("cannot read " + problemFile + ": " + problem.GetErrorText().GetText());
        // Timed from the assembled system to the constrained one; the
        // computation stops there.
        std::chrono::steady_clock::time_point start, stop;
        CComputationHooks hooks;
        hooks.stage = [&](EComputationStage stage) {
            if (stage == EComputationStage::Assembled) {
                state.ResumeTiming();
                start = std::chrono::steady_clock::now();
                return true;
            }
            stop = std::chrono::steady_clock::now();
            state.PauseTiming();
            return false;
        };
        ComputeProblem(problem, hooks);
        state.ResumeTiming();
        const double seconds = std::chrono::duration<double>(stop - start).count();
        state.SetIterationTime(seconds);
        total += seconds;
        reference += LapackReference(problem);
        supports = problem.nPrescribed;
        equations = problem.nTotalDofs;
    }
    state.counters["supports"] = supports;
    state.counters["equations"] = equations;
    state.counters["seconds"] = total / double(state.iterations());
    state.counters["ratio_to_lapack_cholesky"] = reference > 0.0 ? total / reference : 0.0;
}

// 30 000 elements (40 s when every support walked every equation) and a
// million.
BENCHMARK(BM_StripSupports)
    ->Arg(30000)
    ->Arg(1000000)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

} // namespace

BENCHMARK_MAIN();
