// Band solvers on a system of 20 000 equations with 200 stored diagonals:
// the direct solution (factorisation, substitutions) reported as a ratio to
// LAPACK's banded Cholesky (dpbtrf + dpbtrs, on one thread) timed in the same
// run, and the bi-conjugate-gradient iteration as a ratio to the same
// reference. The solver's direct solution runs on the same library; the
// ratio is the cost of its copy into LAPACK's layout and its pivot checks.
//
// The matrix is the five-point operator of a plate meshed 199 nodes wide,
// with a small shift that keeps it definite: neighbours 1 and 199 equations
// apart, so 200 stored diagonals, all filled by the factorisation.
#include "BandMatrix.h"
#include "LapackBand.h"
#include "ModelStrings.h"
#include "StringTable.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstddef>
#include <cstring>
#include <ctime>
#include <memory>
#include <new>
#include <stdexcept>
#include <vector>

namespace {

struct Problem {
    int n;
    int d;
    CBandMatrix a;
    CVector b;
    std::vector<double> lapackBand; // column-major lower band, leading dimension d

    // The plate is d - 1 nodes wide, so that its farthest neighbours are
    // d - 1 equations apart.
    Problem(int order, int diagonals) : n(order), d(diagonals), a(order, diagonals), b(order)
    {
        const int width = d - 1;
        for (int i = 1; i <= n; ++i) {
            a(i, i) = 4.01;
            if (i % width != 0 && i < n)
                a(i + 1, i) = -1.0;
            if (i + width <= n)
                a(i + width, i) = -1.0;
            b(i) = 1.0 + (i % 7) * 0.125;
        }
        lapackBand = LapackLowerBand(a);
    }
};

// One system of each shape, built at its first use.
Problem& Shared(int n, int d)
{
    static std::vector<std::unique_ptr<Problem>> problems;
    for (auto& p : problems)
        if (p->n == n && p->d == d)
            return *p;
    problems.push_back(std::make_unique<Problem>(n, d));
    return *problems.back();
}

// A machine (or a limit) without the memory for a benchmark's system skips
// it with the programs' own words, instead of ending on an uncaught
// exception.
void WithinMemory(benchmark::State& state, void (*body)(benchmark::State&))
{
    try {
        body(state);
    } catch (const std::bad_alloc&) {
        state.SkipWithError(SolverString(IDS_ERROR_NO_MEMORY));
    }
}

double Seconds(std::chrono::steady_clock::duration d)
{
    return std::chrono::duration<double>(d).count();
}

// One LAPACK solution of the shared system, in seconds (the copy of the band
// that dpbtrf overwrites is not counted).
double LapackSolveSeconds(const Problem& p, std::vector<double>& band, std::vector<double>& x)
{
    band = p.lapackBand;
    x.assign(p.b.pValues, p.b.pValues + p.n);
    return LapackCholeskySeconds(p.n, p.d, band, x, "LAPACK failed on the benchmark system");
}

void DirectSolveVsLapack(benchmark::State& state)
{
    Problem& p = Shared(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    std::vector<double> band, reference;
    double ours = 0.0, lapack = 0.0, difference = 0.0;
    // One untimed solution each first: the first touch of fresh memory (and
    // the library's own start) is not the factorisation's cost.
    p.a.Solve(p.b);
    LapackSolveSeconds(p, band, reference);
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        CVector x = p.a.Solve(p.b);
        const double seconds = Seconds(std::chrono::steady_clock::now() - start);
        benchmark::DoNotOptimize(x.pValues);
        state.SetIterationTime(seconds);
        ours += seconds;
        lapack += LapackSolveSeconds(p, band, reference);
        for (int i = 0; i < p.n; ++i)
            difference = std::max(difference, std::abs(x.pValues[i] - reference[i]));
    }
    state.counters["lapack_s"] = benchmark::Counter(lapack / state.iterations());
    state.counters["ratio_to_lapack"] = benchmark::Counter(ours / lapack);
    state.counters["max_diff_x"] = benchmark::Counter(difference);
}
// 20 000 equations with 200 diagonals; the other shapes show the cost
// growing as n·d².
void BM_DirectSolveVsLapack(benchmark::State& state) { WithinMemory(state, DirectSolveVsLapack); }
BENCHMARK(BM_DirectSolveVsLapack)
    ->Args({20000, 200})
    ->Args({10000, 200})
    ->Args({20000, 100})
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(5);

// Processor time of this thread, in seconds: on a shared machine a
// preempted run would otherwise count the other processes' time.
double ThreadSeconds()
{
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + 1e-9 * static_cast<double>(t.tv_nsec);
}

// The pivot check that the kernel runs before its iteration (a factorisation
// kept for its pivots alone) against LAPACK's dpbtrf of the same band, the
// copy that dpbtrf overwrites not counted; both in processor time of the one
// thread they run on. 50 000 equations with 560 diagonals: the band of an
// eight-node plate of that size.
void PivotCheckVsLapack(benchmark::State& state)
{
    Problem& p = Shared(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    std::vector<double> band;
    double ours = 0.0, lapack = 0.0;
    const int kd = p.d - 1;
    auto dpbtrfSeconds = [&] {
        band = p.lapackBand;
        const double start = ThreadSeconds();
        const int info = lapack::dpbtrf("L", p.n, kd, band.data(), p.d);
        const double seconds = ThreadSeconds() - start;
        if (info != 0)
            throw std::runtime_error("LAPACK failed on the benchmark system");
        return seconds;
    };
    p.a.FindZeroPivot();
    dpbtrfSeconds();
    for (auto _ : state) {
        const double start = ThreadSeconds();
        const int row = p.a.FindZeroPivot();
        const double seconds = ThreadSeconds() - start;
        if (row != 0)
            state.SkipWithError("the check refused a definite matrix");
        state.SetIterationTime(seconds);
        ours += seconds;
        lapack += dpbtrfSeconds();
    }
    state.counters["dpbtrf_s"] = benchmark::Counter(lapack / state.iterations());
    state.counters["ratio_to_dpbtrf"] = benchmark::Counter(ours / lapack);
}
void BM_PivotCheckVsLapack(benchmark::State& state) { WithinMemory(state, PivotCheckVsLapack); }
BENCHMARK(BM_PivotCheckVsLapack)
    ->Args({50000, 560})
    ->Args({20000, 200})
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);

void BiCGVsLapack(benchmark::State& state)
{
    Problem& p = Shared(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    std::vector<double> band, reference;
    double ours = 0.0, lapack = 0.0, difference = 0.0;
    int iterations = 0;
    for (auto _ : state) {
        CVector x(p.n);
        double error = 0.0;
        const auto start = std::chrono::steady_clock::now();
        const bool converged = p.a.SolveBiCG(p.b, x, iterations, error, 1, 1e-9, 1000000);
        const double seconds = Seconds(std::chrono::steady_clock::now() - start);
        if (!converged)
            state.SkipWithError("the iteration did not converge");
        state.SetIterationTime(seconds);
        ours += seconds;
        lapack += LapackSolveSeconds(p, band, reference);
        for (int i = 0; i < p.n; ++i)
            difference = std::max(difference, std::abs(x.pValues[i] - reference[i]));
    }
    state.counters["iterations"] = benchmark::Counter(iterations);
    state.counters["lapack_s"] = benchmark::Counter(lapack / state.iterations());
    state.counters["ratio_to_lapack"] = benchmark::Counter(ours / lapack);
    state.counters["max_diff_x"] = benchmark::Counter(difference);
}
void BM_BiCGVsLapack(benchmark::State& state) { WithinMemory(state, BiCGVsLapack); }
BENCHMARK(BM_BiCGVsLapack)
    ->Args({20000, 200})
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);

} // namespace

BENCHMARK_MAIN();
