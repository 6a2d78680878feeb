// The direct solvers under an address-space limit at which the band fits but
// the work buffer of the LAPACK library beneath them does not: each ends,
// refusing with the band matrix's memory error, and the matrix then solves
// once the memory is there again.
//
// Each case runs in a process of its own, started afresh (the library keeps
// its buffer once it has one, so a process that has factorised before would
// prove nothing). A factorisation that never ends is the fault looked for:
// the process is stopped after a deadline of minutes, and its end by that
// signal fails the test.
#include "BandMatrix.h"

#include <gtest/gtest.h>

#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <csignal>
#include <cstdio>
#include <functional>
#include <new>
#include <ostream>
#include <string>

namespace {

// Exit codes of the process that factorises.
enum : int {
    REFUSED_THEN_SOLVED = 0,
    LIMIT_NOT_SET = 2,
    COMPUTED_UNDER_THE_LIMIT = 3, // the buffer cannot fit: it was not asked for
    WRONG_SOLUTION_AFTERWARDS = 4,
};

// Seconds the factorisation is given before its process is stopped: a
// deadline against a hang, hundreds of times what the work takes.
constexpr unsigned DEADLINE_SECONDS = 150;

// Address space allowed beyond what the process holds when the band has been
// built: room for the solvers' own copies of this band (a few megabytes) but
// not for the library's buffer of 128 MB.
constexpr std::size_t HEADROOM_BYTES = std::size_t(48) << 20;

// The five-point operator of a plate d - 1 nodes wide, with a small shift
// that keeps it definite: neighbours 1 and d - 1 equations apart.
CBandMatrix PlateOperator(int n, int d)
{
    CBandMatrix a(n, d);
    const int width = d - 1;
    for (int i = 1; i <= n; ++i) {
        a(i, i) = 4.01;
        if (i % width != 0 && i < n)
            a(i + 1, i) = -1.0;
        if (i + width <= n)
            a(i + width, i) = -1.0;
    }
    return a;
}

std::size_t AddressSpaceBytes()
{
    unsigned long pages = 0;
    if (FILE* f = std::fopen("/proc/self/statm", "r")) {
        if (std::fscanf(f, "%lu", &pages) != 1)
            pages = 0;
        std::fclose(f);
    }
    return pages * static_cast<std::size_t>(::sysconf(_SC_PAGESIZE));
}

[[noreturn]] void FactoriseUnderLimit(const std::function<void(CBandMatrix&)>& call)
{
    ::alarm(DEADLINE_SECONDS);
    const int n = 3000, d = 200;
    CBandMatrix a = PlateOperator(n, d);
    CVector x(n);
    for (int i = 1; i <= n; ++i)
        x(i) = 1.0 + (i % 7) * 0.125;
    const CVector b = a.MultiplyVector(x);

    rlimit previous{};
    if (::getrlimit(RLIMIT_AS, &previous) != 0 || AddressSpaceBytes() == 0)
        ::_exit(LIMIT_NOT_SET);
    rlimit limit = previous;
    limit.rlim_cur = AddressSpaceBytes() + HEADROOM_BYTES;
    if (::setrlimit(RLIMIT_AS, &limit) != 0)
        ::_exit(LIMIT_NOT_SET);
    bool refused = false;
    try {
        call(a);
    } catch (const std::bad_alloc&) {
        refused = true;
    }
    ::setrlimit(RLIMIT_AS, &previous);
    if (!refused)
        ::_exit(COMPUTED_UNDER_THE_LIMIT);

    // The refusal left the matrix as it was: it solves A·x = b now.
    const CVector solved = a.Solve(b);
    double worst = 0.0;
    for (int i = 1; i <= n; ++i)
        worst = std::max(worst, std::abs(solved(i) - x(i)));
    ::_exit(worst < 1e-9 ? REFUSED_THEN_SOLVED : WRONG_SOLUTION_AFTERWARDS);
}

struct SolverCall {
    std::string name;
    std::function<void(CBandMatrix&)> call;
};

void PrintTo(const SolverCall& c, std::ostream* out) { *out << c.name; }

class BandMatrixUnderAddressLimit : public ::testing::TestWithParam<SolverCall> {};

TEST_P(BandMatrixUnderAddressLimit, EndsRefusingWhenTheLibraryBufferCannotBeHad)
{
    // Started afresh rather than forked from this process.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(FactoriseUnderLimit(GetParam().call), ::testing::ExitedWithCode(REFUSED_THEN_SOLVED), "")
        << "exit codes: " << LIMIT_NOT_SET << " no limit could be set, " << COMPUTED_UNDER_THE_LIMIT
        << " computed although the buffer could not fit, " << WRONG_SOLUTION_AFTERWARDS
        << " wrong solution once the memory was back; stopped by signal " << SIGALRM << ": no end within "
        << DEADLINE_SECONDS << " s";
}

INSTANTIATE_TEST_SUITE_P(
    Solvers, BandMatrixUnderAddressLimit,
    ::testing::Values(SolverCall{"FindZeroPivot", [](CBandMatrix& a) { a.FindZeroPivot(); }},
                      SolverCall{"Factorize", [](CBandMatrix& a) { a.Factorize(); }},
                      SolverCall{"Solve", [](CBandMatrix& a) { a.Solve(CVector(a.GetOrder())); }}),
    [](const ::testing::TestParamInfo<SolverCall>& info) { return info.param.name; });

} // namespace
