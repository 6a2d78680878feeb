#include "BandMatrix.h"
#include "ScriptedPrompt.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <string>
#include <vector>

namespace {

// Dense symmetric reference of a band system, filled independently of the
// band storage, so that products and solutions can be checked against it.
struct DenseSystem {
    int n;
    int d;
    std::vector<double> a; // n x n, row after row

    double& At(int i, int j) { return a[static_cast<size_t>(i - 1) * n + (j - 1)]; }

    CBandMatrix Band() const
    {
        CBandMatrix m(n, d);
        for (int i = 1; i <= n; ++i)
            for (int j = std::max(1, i - d + 1); j <= i; ++j)
                m(i, j) = a[static_cast<size_t>(i - 1) * n + (j - 1)];
        return m;
    }

    CVector Times(const CVector& x) const
    {
        CVector y(n);
        for (int i = 0; i < n; ++i) {
            double sum = 0.0;
            for (int j = 0; j < n; ++j)
                sum += a[static_cast<size_t>(i) * n + j] * x.pValues[j];
            y.pValues[i] = sum;
        }
        return y;
    }
};

// Symmetric positive definite band system assembled like a stiffness
// matrix: rank-one contributions g·gᵀ over every window of d equations plus
// a positive diagonal.
DenseSystem RandomSpd(int n, int d, unsigned seed)
{
    DenseSystem s{n, d, std::vector<double>(static_cast<size_t>(n) * n, 0.0)};
    std::mt19937 rng(seed);
    std::uniform_real_distribution<double> u(-1.0, 1.0);
    for (int e = 1; e + d - 1 <= n; ++e) {
        std::vector<double> g(d);
        for (double& v : g)
            v = u(rng);
        for (int p = 0; p < d; ++p)
            for (int q = 0; q < d; ++q)
                s.At(e + p, e + q) += g[p] * g[q];
    }
    for (int i = 1; i <= n; ++i)
        s.At(i, i) += 0.5 + 0.25 * (u(rng) + 1.0);
    return s;
}

CVector RandomVector(int n, unsigned seed)
{
    std::mt19937 rng(seed);
    std::uniform_real_distribution<double> u(-10.0, 10.0);
    CVector x(n);
    for (int i = 1; i <= n; ++i)
        x(i) = u(rng);
    return x;
}

double RelativeError(const CVector& x, const CVector& exact)
{
    return (x - exact).Norm(1) / exact.Norm(1);
}

CVector Vec(std::initializer_list<double> values)
{
    CVector v(static_cast<int>(values.size()));
    int k = 1;
    for (double value : values)
        v(k++) = value;
    return v;
}

TEST(BandMatrix, CellsOutsideTheBandOrTheMatrixReadZeroAndDropWrites)
{
    CBandMatrix m(3, 2);
    m(1, 1) = 1.0;
    m(2, 1) = 2.0;
    EXPECT_EQ(m(1, 2), 2.0);
    m(1, 2) = 4.0;
    EXPECT_EQ(m(2, 1), 4.0);

    EXPECT_EQ(m(1, 3), 0.0);
    EXPECT_EQ(m(3, 1), 0.0);
    m(1, 3) = 7.0;
    EXPECT_EQ(m(1, 3), 0.0);

    const int outside[][2] = {{0, 1}, {1, 0}, {4, 4}, {4, 3}, {-1, -1}, {3, 100}};
    for (const auto& ij : outside) {
        m(ij[0], ij[1]) = 9.0;
        EXPECT_EQ(m(ij[0], ij[1]), 0.0) << ij[0] << ", " << ij[1];
        const CBandMatrix& c = m;
        EXPECT_EQ(c(ij[0], ij[1]), 0.0);
    }
    EXPECT_EQ(m(1, 1), 1.0);
    EXPECT_EQ(m(2, 1), 4.0);
}

TEST(BandMatrix, ShapeCopiesAndResize)
{
    const CBandMatrix def;
    EXPECT_EQ(def.GetOrder(), 1);
    EXPECT_EQ(def.GetDiagonals(), 1);
    EXPECT_EQ(def(1, 1), 0.0);
    EXPECT_EQ(CBandMatrix(3, 10).GetDiagonals(), 3);

    CBandMatrix a(4, 2);
    a(4, 3) = 5.0;
    CBandMatrix b(a);
    CBandMatrix c(9, 9);
    c = a;
    a(4, 3) = 6.0;
    EXPECT_EQ(b(3, 4), 5.0);
    EXPECT_EQ(c(3, 4), 5.0);
    EXPECT_EQ(c.GetOrder(), 4);
    EXPECT_EQ(c.GetDiagonals(), 2);

    c.Resize(6, 3, true);
    EXPECT_EQ(c.GetOrder(), 6);
    EXPECT_EQ(c(6, 4), 0.0);
    c(6, 4) = 1.5;
    c.Zero();
    EXPECT_EQ(c(6, 4), 0.0);

    CBandMatrix d(4, 2);
    EXPECT_EQ(d.SetDiagonals(a.ppDiagonals), 2);
    EXPECT_EQ(d(4, 3), 6.0);
}

TEST(BandMatrix, DirectSolutionOfASmallSystem)
{
    CBandMatrix a(2, 2);
    a(1, 1) = 4.0;
    a(2, 1) = 2.0;
    a(2, 2) = 3.0;
    const CVector x = a.Solve(Vec({2.0, 1.0}));
    ASSERT_EQ(x.nCount, 2);
    EXPECT_DOUBLE_EQ(x(1), 0.5);
    EXPECT_NEAR(x(2), 0.0, 1e-16);
    EXPECT_EQ(a.bFactorOk, 1);
}

TEST(BandMatrix, BarUnderUniformLoadMatchesTheClosedForm)
{
    // Fixed-fixed bar of n + 1 equal springs (k = 1) with a unit load at
    // each of its n free nodes: u(i) = i (n + 1 − i) / 2 exactly. More
    // diagonals are stored than the matrix needs.
    const int n = 150;
    CBandMatrix k(n, 4);
    for (int i = 1; i <= n; ++i) {
        k(i, i) = 2.0;
        k(i, i + 1) = -1.0;
    }
    CVector f(n);
    for (int i = 1; i <= n; ++i)
        f(i) = 1.0;
    CVector exact(n);
    for (int i = 1; i <= n; ++i)
        exact(i) = i * (n + 1.0 - i) / 2.0;

    EXPECT_LT(RelativeError(k.Solve(f), exact), 1e-12);

    CVector x(n);
    int iterations = 0;
    double error = 0.0;
    EXPECT_TRUE(k.SolveBiCG(f, x, iterations, error, 1, 1e-12, 10000));
    EXPECT_LE(error, 1e-12);
    EXPECT_LT(RelativeError(x, exact), 1e-8);
    EXPECT_GT(iterations, 1);

    // Out of iterations: false, the count one past the maximum, the last
    // iterate in x.
    CVector y(n);
    EXPECT_FALSE(k.SolveBiCG(f, y, iterations, error, 1, 1e-12, 3));
    EXPECT_EQ(iterations, 4);
    EXPECT_GT(error, 1e-12);
    EXPECT_GT(y.Norm(4), 0.0);
}

TEST(BandMatrix, DirectAndIterativeSolversAgreeOnRandomSpdSystems)
{
    struct Shape {
        int n;
        int d;
    };
    const Shape shapes[] = {{200, 1}, {300, 2}, {257, 7}, {400, 30}, {500, 61}};
    unsigned seed = 11;
    for (const Shape& s : shapes) {
        SCOPED_TRACE(testing::Message() << "n = " << s.n << ", d = " << s.d);
        const DenseSystem dense = RandomSpd(s.n, s.d, seed++);
        CBandMatrix a = dense.Band();
        const CVector exact = RandomVector(s.n, seed++);
        const CVector b = dense.Times(exact);

        // The band product is the dense one.
        EXPECT_LT(RelativeError(a.MultiplyVector(exact), b), 1e-14);

        const CVector direct = a.Solve(b);
        EXPECT_EQ(a.bFactorOk, 1);
        EXPECT_LT(RelativeError(direct, exact), 1e-10);

        for (int type = 1; type <= 4; ++type) {
            SCOPED_TRACE(testing::Message() << "stop test " << type);
            CVector x(s.n);
            int iterations = 0;
            double error = 1.0;
            ASSERT_TRUE(a.SolveBiCG(b, x, iterations, error, type, 1e-11, 100000));
            EXPECT_LE(error, 1e-11);
            EXPECT_LT(RelativeError(x, exact), 1e-7);
            EXPECT_LT(RelativeError(x, direct), 1e-7);
        }
    }
}

TEST(BandMatrix, FactorIsTheRootFreeCholeskyOfTheMatrix)
{
    const int n = 40, d = 6;
    const DenseSystem dense = RandomSpd(n, d, 5);
    CBandMatrix a = dense.Band();
    const CBandMatrix f = a.Factorize();
    ASSERT_EQ(f.GetOrder(), n);
    ASSERT_EQ(f.GetDiagonals(), d);
    // L·D·Lᵀ with L(i, i) = 1 and L(i, j) = f(i, j) below the diagonal.
    auto l = [&](int i, int j) { return i == j ? 1.0 : (i > j ? f(i, j) : 0.0); };
    for (int i = 1; i <= n; ++i)
        for (int j = 1; j <= i; ++j) {
            double sum = 0.0;
            for (int k = 1; k <= j; ++k)
                sum += l(i, k) * f(k, k) * l(j, k);
            EXPECT_NEAR(sum, dense.a[static_cast<size_t>(i - 1) * n + (j - 1)], 1e-12)
                << i << ", " << j;
        }

    // The three substitution steps make up the solution.
    const CVector exact = RandomVector(n, 6);
    const CVector b = dense.Times(exact);
    const CVector y = a.ForwardSubstitution(f, b);
    const CVector z = a.DiagonalScaling(f, y);
    const CVector x = a.BackSubstitution(f, z);
    EXPECT_LT(RelativeError(x, exact), 1e-12);
}

// A positive definite band matrix of any size, made in band storage alone
// as RandomSpd makes its dense ones.
CBandMatrix RandomSpdBand(int n, int d, unsigned seed)
{
    CBandMatrix a(n, d);
    std::mt19937 rng(seed);
    std::uniform_real_distribution<double> u(-1.0, 1.0);
    std::vector<double> g(d);
    for (int e = 1; e + d - 1 <= n; ++e) {
        for (double& v : g)
            v = u(rng);
        for (int p = 0; p < d; ++p)
            for (int q = 0; q <= p; ++q)
                a(e + p, e + q) += g[p] * g[q];
    }
    for (int i = 1; i <= n; ++i)
        a(i, i) += 0.5 + 0.25 * (u(rng) + 1.0);
    return a;
}

// Largest |(L·D·Lᵀ)(i, j) - a(i, j)| over the band, f the root-free factor.
double FactorResidual(const CBandMatrix& a, const CBandMatrix& f)
{
    const int n = a.GetOrder(), d = a.GetDiagonals();
    auto l = [&](int i, int j) { return i == j ? 1.0 : f(i, j); };
    double worst = 0.0;
    for (int i = 1; i <= n; ++i)
        for (int j = std::max(1, i - d + 1); j <= i; ++j) {
            double sum = 0.0;
            for (int k = std::max(1, i - d + 1); k <= j; ++k)
                sum += l(i, k) * f(k, k) * l(j, k);
            worst = std::max(worst, std::fabs(sum - a(i, j)));
        }
    return worst;
}

TEST(BandMatrix, LargeMatricesFactorInWindowsAsAWhole)
{
    // Long enough for the factorisation to walk several windows of columns;
    // in the second the last window (4096 columns each) is narrower than the
    // band.
    for (const int order : {13000, 3 * 4096 + 3}) {
        CBandMatrix a = RandomSpdBand(order, 7, 31);
        const CBandMatrix f = a.Factorize();
        EXPECT_EQ(a.bFactorOk, 1) << order;
        EXPECT_LT(FactorResidual(a, f), 1e-12) << order;
        EXPECT_EQ(a.FindZeroPivot(), 0) << order;
    }
    const int n = 13000, d = 7;
    CBandMatrix a = RandomSpdBand(n, d, 31);

    // Several right-hand sides with one factorisation give what each gives
    // alone, and solve the system.
    const std::vector<CVector> exact = {RandomVector(n, 32), RandomVector(n, 33), RandomVector(n, 34)};
    std::vector<CVector> b;
    for (const CVector& x : exact)
        b.push_back(a.MultiplyVector(x));
    const std::vector<CVector> together = a.Solve(b);
    ASSERT_EQ(together.size(), 3u);
    for (int r = 0; r < 3; ++r) {
        EXPECT_LT(RelativeError(together[r], exact[r]), 1e-12);
        const CVector alone = a.Solve(b[r]);
        for (int i = 1; i <= n; ++i)
            ASSERT_EQ(together[r](i), alone(i));
    }
}

TEST(BandMatrix, LargeBandsStartZeroAndCopyAndMoveWhole)
{
    // Large enough (several megabytes) to be mapped rather than calloc'd.
    const int n = 80000, d = 9;
    CBandMatrix a(n, d);
    for (int k = 0; k < d; ++k)
        for (int i = 0; i < n - k; i += 997)
            ASSERT_EQ(a.ppDiagonals[k][i], 0.0);
    a(n, n - d + 1) = 3.0;
    a(1, 1) = 2.0;
    const CBandMatrix copy(a);
    EXPECT_EQ(copy(n - d + 1, n), 3.0);
    EXPECT_EQ(copy(1, 1), 2.0);
    EXPECT_EQ(copy(n, n), 0.0);
    CBandMatrix moved(std::move(a));
    EXPECT_EQ(moved(n, n - d + 1), 3.0);
    EXPECT_EQ(a.GetOrder(), 0);
    EXPECT_EQ(a(1, 1), 0.0);
    a = std::move(moved);
    EXPECT_EQ(a(1, 1), 2.0);
    a = CBandMatrix(3, 2);
    EXPECT_EQ(a.GetOrder(), 3);
    EXPECT_EQ(a(2, 1), 0.0);
}

TEST(BandMatrix, ZeroPivotDeepInALargeMatrixIsNamedWithoutAFactor)
{
    // Rows 9001 and 9002 repeat each other (a mechanism in the third
    // window); with the relative tolerance the rounding of earlier rows does
    // not hide it.
    const int n = 13000, d = 7;
    CBandMatrix a = RandomSpdBand(n, d, 41);
    for (int j = std::max(1, 9001 - d + 1); j <= std::min(n, 9002 + d - 1); ++j) {
        a(9001, j) = 0.0;
        a(9002, j) = 0.0;
    }
    a(9001, 9001) = 2.0;
    a(9002, 9002) = 2.0;
    a(9002, 9001) = 2.0;
    a.SetPivotTolerance(1e-11);
    for (int way = 0; way < 3; ++way) {
        SCOPED_TRACE(way);
        CScriptedPrompt prompt;
        if (way == 0) {
            EXPECT_EQ(a.FindZeroPivot(), 9002);
        } else if (way == 1) {
            const CBandMatrix f = a.Factorize();
            EXPECT_EQ(f(9002, 9002), 2.0);
        } else {
            const CVector b = RandomVector(n, 42);
            const CVector x = a.Solve(b);
            EXPECT_EQ(x(5), b(5));
        }
        EXPECT_EQ(a.bFactorOk, 0);
        EXPECT_EQ(a.GetZeroPivotRow(), 9002);
        ASSERT_EQ(prompt.shown.size(), 1u);
        EXPECT_EQ(prompt.shown[0].text, "Matriz Singular\nRango: 9002\nDimension: 13000\nBanda: 7");
    }
}

TEST(BandMatrix, IndefiniteMatricesStillFactorRootFree)
{
    // A negative pivot is not a zero one: the root-free factorisation goes
    // through it, in a small matrix and deep in a large one.
    for (int n : {3, 13000}) {
        SCOPED_TRACE(n);
        const int d = 3;
        CBandMatrix a = RandomSpdBand(n, d, 51);
        const int row = n == 3 ? 2 : 8000;
        a(row, row) = -5.0;
        CScriptedPrompt prompt;
        EXPECT_EQ(a.FindZeroPivot(), 0);
        const CBandMatrix f = a.Factorize();
        EXPECT_LT(FactorResidual(a, f), 1e-12);
        const CVector exact = RandomVector(n, 52);
        EXPECT_LT(RelativeError(a.Solve(a.MultiplyVector(exact)), exact), 1e-10);
        EXPECT_EQ(a.bFactorOk, 1);
        EXPECT_TRUE(prompt.shown.empty());
    }
}

TEST(BandMatrix, FactorOfEveryShapeAndOfPivotsAtBlockEdges)
{
    // The factorisation walks the columns in blocks of 32 through a buffer a
    // few bands long: orders that are no multiple of the block, one
    // diagonal, as many diagonals as rows, a band as wide as a block, and
    // long matrices whose buffer is refilled many times.
    struct Shape {
        int n, d;
    };
    const Shape shapes[] = {{1, 1}, {70, 1}, {50, 50}, {97, 40}, {300, 33}, {2000, 5}, {1500, 90}};
    unsigned seed = 61;
    for (const Shape& s : shapes) {
        SCOPED_TRACE(testing::Message() << "n = " << s.n << ", d = " << s.d);
        const CBandMatrix a = RandomSpdBand(s.n, s.d, seed++);
        CBandMatrix copy(a);
        EXPECT_EQ(copy.FindZeroPivot(), 0);
        const CBandMatrix f = copy.Factorize();
        EXPECT_EQ(copy.bFactorOk, 1);
        EXPECT_LT(FactorResidual(a, f), 1e-12);
    }

    // A negative pivot on the first or last row of a block, early or late in
    // a long matrix: the root-free factorisation takes over from that block
    // and goes through to the end.
    for (const int row : {33, 64, 1153, 1500}) {
        SCOPED_TRACE(row);
        CBandMatrix a = RandomSpdBand(1500, 90, 71);
        a(row, row) = -40.0;
        CScriptedPrompt prompt;
        EXPECT_EQ(a.FindZeroPivot(), 0);
        const CBandMatrix f = a.Factorize();
        EXPECT_LT(FactorResidual(a, f), 1e-11);
        EXPECT_LT(f(row, row), 0.0);
        EXPECT_TRUE(prompt.shown.empty());
    }

    // A mechanism whose two rows lie in two blocks (32 | 33), or both at the
    // end of one (1151, 1152), is named at its second row.
    for (const int first : {32, 1151}) {
        SCOPED_TRACE(first);
        const int n = 1500, d = 90;
        CBandMatrix a = RandomSpdBand(n, d, 81);
        for (int j = std::max(1, first - d + 1); j <= std::min(n, first + d); ++j) {
            a(first, j) = 0.0;
            a(first + 1, j) = 0.0;
        }
        a(first, first) = 3.0;
        a(first + 1, first + 1) = 3.0;
        a(first + 1, first) = 3.0;
        a.SetPivotTolerance(1e-11);
        CScriptedPrompt prompt;
        EXPECT_EQ(a.FindZeroPivot(), first + 1);
        EXPECT_EQ(a.bFactorOk, 0);
        ASSERT_EQ(prompt.shown.size(), 1u);
        EXPECT_EQ(prompt.shown[0].text,
                  "Matriz Singular\nRango: " + std::to_string(first + 1) + "\nDimension: 1500\nBanda: 90");
    }
}

TEST(BandMatrix, ZeroFirstPivotStopsAtRowOneAndReturnsTheRightHandSide)
{
    CScriptedPrompt prompt;
    prompt.Answer(IDCANCEL);
    CBandMatrix a(3, 2);
    a(2, 1) = 1.0;
    a(2, 2) = 3.0;
    a(3, 3) = 2.0;
    const CBandMatrix before(a);
    const CVector b = Vec({1.0, 2.0, 3.0});

    const CVector x = a.Solve(b);
    EXPECT_EQ(a.bFactorOk, 0);
    EXPECT_EQ(a.GetZeroPivotRow(), 1);
    ASSERT_EQ(x.nCount, 3);
    for (int i = 1; i <= 3; ++i)
        EXPECT_EQ(x(i), b(i));
    ASSERT_EQ(prompt.shown.size(), 1u);
    EXPECT_EQ(prompt.shown[0].text, "Matriz Singular\nRango: 1\nDimension: 3\nBanda: 2");
    EXPECT_EQ(prompt.shown[0].style, static_cast<unsigned>(MB_OK));

    // The matrix is left as it was, and the factor handed back is a copy.
    const CBandMatrix f = a.Factorize();
    for (int i = 1; i <= 3; ++i)
        for (int j = 1; j <= 3; ++j) {
            EXPECT_EQ(a(i, j), before(i, j));
            EXPECT_EQ(f(i, j), before(i, j));
        }
    EXPECT_EQ(prompt.shown.size(), 2u);

    // A later solution that goes through sets the flag again.
    a(1, 1) = 1.0;
    a.Solve(b);
    EXPECT_EQ(a.bFactorOk, 1);
    EXPECT_EQ(a.GetZeroPivotRow(), 0);
}

TEST(BandMatrix, PivotsAtOrBelowTheSmallestNormalDoubleCountAsZero)
{
    struct PivotCase {
        double pivot;
        bool zero;
    };
    const PivotCase cases[] = {
        {0.0, true},   {1e-310, true},   {-1e-310, true}, {2.2250738585072014e-308, true},
        {1e-300, false}, {-1e-300, false}, {-2.0, false},
    };
    for (const PivotCase& c : cases) {
        CScriptedPrompt prompt;
        CBandMatrix a(1, 1);
        a(1, 1) = c.pivot;
        const CVector x = a.Solve(Vec({c.pivot * 3.0 + 1e-320}));
        EXPECT_EQ(prompt.shown.size(), c.zero ? 1u : 0u) << c.pivot;
        EXPECT_EQ(a.bFactorOk, c.zero ? 0 : 1) << c.pivot;
        if (!c.zero) {
            EXPECT_NEAR(x(1), 3.0, 1e-9) << c.pivot;
        }
    }
}

TEST(BandMatrix, ZeroPivotInALaterRowIsNamed)
{
    CScriptedPrompt prompt;
    // A pair of equations that repeat each other: a mechanism.
    CBandMatrix a(4, 3);
    a(1, 1) = 1.0;
    a(2, 1) = 1.0;
    a(2, 2) = 1.0;
    a(3, 3) = 2.0;
    a(4, 4) = 1.0;
    a.Solve(Vec({1, 1, 1, 1}));
    ASSERT_EQ(prompt.shown.size(), 1u);
    EXPECT_EQ(prompt.shown[0].text, "Matriz Singular\nRango: 2\nDimension: 4\nBanda: 3");
}

TEST(BandMatrix, RelativePivotToleranceFindsPivotsLostInRounding)
{
    // A single spring along (0.1, 0.7, 0.3): rank one, so only the first
    // pivot is real; the second is rounding noise far below its diagonal.
    const double v[3] = {0.1, 0.7, 0.3};
    CBandMatrix spring(3, 3);
    for (int i = 1; i <= 3; ++i)
        for (int j = 1; j <= i; ++j)
            spring(i, j) = v[i - 1] * v[j - 1];
    spring.SetPivotTolerance(1e-12);
    {
        CScriptedPrompt prompt;
        spring.Solve(Vec({1, 1, 1}));
        EXPECT_EQ(spring.bFactorOk, 0);
        EXPECT_EQ(spring.GetZeroPivotRow(), 2);
        ASSERT_EQ(prompt.shown.size(), 1u);
        EXPECT_EQ(prompt.shown[0].text, "Matriz Singular\nRango: 2\nDimension: 3\nBanda: 3");
    }

    // A pivot of 1e-13 against a diagonal of about 1 is zero only when the
    // tolerance says so.
    struct ToleranceCase {
        double tolerance;
        bool zero;
    };
    const ToleranceCase cases[] = {{0.0, false}, {1e-14, false}, {1e-12, true}, {-1.0, false}};
    for (const ToleranceCase& c : cases) {
        CScriptedPrompt prompt;
        CBandMatrix a(2, 2);
        a(1, 1) = 1.0;
        a(2, 1) = 1.0;
        a(2, 2) = 1.0 + 1e-13;
        a.SetPivotTolerance(c.tolerance);
        a.Solve(Vec({1.0, 1.0}));
        EXPECT_EQ(a.bFactorOk, c.zero ? 0 : 1) << c.tolerance;
        EXPECT_EQ(prompt.shown.size(), c.zero ? 1u : 0u) << c.tolerance;
        const CBandMatrix copy(a);
        EXPECT_EQ(copy.GetPivotTolerance(), a.GetPivotTolerance());
    }
}

// The bi-conjugate-gradient iteration with both sequences, step by step as
// the algorithm states it (stop tests 1 and 2), over the band product.
bool TwoSequenceBiCG(const CBandMatrix& a, const CVector& b, CVector& x, int& iterations,
                     double& error, int type, double tolerance, int maxIterations)
{
    const int n = a.GetOrder();
    auto dot = [n](const CVector& u, const CVector& v) {
        double sum = 0.0;
        for (int j = 0; j < n; ++j)
            sum += u.pValues[j] * v.pValues[j];
        return sum;
    };
    CVector p(n), pp(n), r(n), rr(n), z(n), zz(n);
    iterations = 0;
    a.MultiplyRaw(x, r);
    for (int i = 0; i < n; ++i)
        r.pValues[i] = b.pValues[i] - r.pValues[i];
    rr = r;
    double bnrm = b.Norm(type);
    if (type == 2) {
        a.PreconditionDiagonal(b, z);
        bnrm = z.Norm(type);
    }
    a.PreconditionDiagonal(r, z);
    double bkden = 0.0;
    while (iterations <= maxIterations) {
        ++iterations;
        a.PreconditionDiagonal(rr, zz);
        const double bknum = dot(z, rr);
        if (iterations == 1) {
            p = z;
            pp = zz;
        } else {
            const double bk = bknum / bkden;
            for (int i = 0; i < n; ++i) {
                p.pValues[i] = bk * p.pValues[i] + z.pValues[i];
                pp.pValues[i] = bk * pp.pValues[i] + zz.pValues[i];
            }
        }
        bkden = bknum;
        a.MultiplyRaw(p, z);
        const double ak = bknum / dot(z, pp);
        a.MultiplyRaw(pp, zz);
        for (int i = 0; i < n; ++i) {
            x.pValues[i] += ak * p.pValues[i];
            r.pValues[i] -= ak * z.pValues[i];
            rr.pValues[i] -= ak * zz.pValues[i];
        }
        a.PreconditionDiagonal(r, z);
        error = r.Norm(type) / bnrm;
        if (error <= tolerance)
            return true;
    }
    return false;
}

TEST(BandMatrix, IterationGivesTheTwoSequenceValuesExactly)
{
    // A plate operator 30 nodes wide with scattered couplings left out and
    // uneven diagonal values: a band with holes, as a stiffness matrix has.
    const int n = 900, width = 30;
    CBandMatrix a(n, width + 1);
    std::mt19937 rng(21);
    std::uniform_real_distribution<double> u(0.0, 1.0);
    for (int i = 1; i <= n; ++i) {
        a(i, i) = 4.5 + 10.0 * u(rng);
        if (i % width != 0 && i < n && u(rng) < 0.9)
            a(i + 1, i) = -1.0 - u(rng);
        if (i + width <= n)
            a(i + width, i) = -1.0;
        if (i + width - 1 <= n && u(rng) < 0.3)
            a(i + width - 1, i) = -0.5;
    }
    const CVector b = RandomVector(n, 22);
    for (int type = 1; type <= 2; ++type) {
        SCOPED_TRACE(testing::Message() << "stop test " << type);
        CVector expected(n), x(n);
        int expectedIterations = 0, iterations = 0;
        double expectedError = 0.0, error = 0.0;
        const bool expectedConverged = TwoSequenceBiCG(a, b, expected, expectedIterations,
                                                       expectedError, type, 1e-10, 5000);
        const bool converged = a.SolveBiCG(b, x, iterations, error, type, 1e-10, 5000);
        ASSERT_TRUE(expectedConverged);
        EXPECT_EQ(converged, expectedConverged);
        EXPECT_GT(iterations, 20);
        EXPECT_EQ(iterations, expectedIterations);
        EXPECT_EQ(error, expectedError);
        for (int i = 1; i <= n; ++i)
            ASSERT_EQ(x(i), expected(i)) << i;
    }
}

TEST(BandMatrix, IterationOnADiagonalMatrixTakesOneStepEvenWithZeroMaximum)
{
    CBandMatrix a(4, 2);
    const double diag[4] = {2.0, 5.0, 0.5, 8.0};
    for (int i = 1; i <= 4; ++i)
        a(i, i) = diag[i - 1];
    const CVector b = Vec({2.0, -5.0, 1.0, 4.0});
    for (int maximum : {0, 1, 50}) {
        CVector x(4);
        int iterations = -1;
        double error = 1.0;
        EXPECT_TRUE(a.SolveBiCG(b, x, iterations, error, 1, 1e-9, maximum));
        EXPECT_EQ(iterations, 1);
        EXPECT_LE(error, 1e-15);
        EXPECT_DOUBLE_EQ(x(1), 1.0);
        EXPECT_DOUBLE_EQ(x(2), -1.0);
        EXPECT_DOUBLE_EQ(x(3), 2.0);
        EXPECT_DOUBLE_EQ(x(4), 0.5);
    }
}

TEST(BandMatrix, IterationWithZeroRightHandSideReturnsZeroAtOnce)
{
    CBandMatrix a(3, 2);
    for (int i = 1; i <= 3; ++i)
        a(i, i) = 2.0;
    CVector x = Vec({5.0, -1.0, 3.0});
    int iterations = -1;
    double error = -1.0;
    for (int type = 1; type <= 4; ++type) {
        EXPECT_TRUE(a.SolveBiCG(CVector(3), x, iterations, error, type, 1e-9, 100));
        EXPECT_EQ(iterations, 0);
        EXPECT_EQ(error, 0.0);
        for (int i = 1; i <= 3; ++i)
            EXPECT_EQ(x(i), 0.0);
    }
}

TEST(BandMatrix, IterationStartingFromTheSolutionConverges)
{
    CBandMatrix a(2, 2);
    a(1, 1) = 4.0;
    a(2, 1) = 2.0;
    a(2, 2) = 3.0;
    CVector x = Vec({0.5, 0.0});
    int iterations = 0;
    double error = 1.0;
    EXPECT_TRUE(a.SolveBiCG(Vec({2.0, 1.0}), x, iterations, error, 1, 1e-9, 10));
    EXPECT_EQ(x(1), 0.5);
    EXPECT_EQ(x(2), 0.0);
}

TEST(BandMatrix, IterationBreakdownEndsUnconvergedWithFiniteValues)
{
    // [[0, 1], [1, 0]] from x = 0 with b = (1, 0): the first search
    // direction is conjugate to itself, a zero denominator.
    CBandMatrix a(2, 2);
    a(2, 1) = 1.0;
    CVector x(2);
    int iterations = 0;
    double error = 0.0;
    EXPECT_FALSE(a.SolveBiCG(Vec({1.0, 0.0}), x, iterations, error, 1, 1e-9, 1000000));
    EXPECT_EQ(iterations, 1);
    EXPECT_TRUE(std::isfinite(x(1)));
    EXPECT_TRUE(std::isfinite(x(2)));
    EXPECT_TRUE(std::isfinite(error));
}

TEST(BandMatrix, PreconditionerPassesZeroDiagonalsUnscaled)
{
    CBandMatrix a(3, 1);
    a(1, 1) = 4.0;
    a(3, 3) = -2.0;
    CVector z(3);
    a.PreconditionDiagonal(Vec({8.0, 5.0, 1.0}), z);
    EXPECT_EQ(z(1), 2.0);
    EXPECT_EQ(z(2), 5.0);
    EXPECT_EQ(z(3), -0.5);
}

TEST(BandMatrix, MultiplyRawMayWorkInPlace)
{
    const DenseSystem dense = RandomSpd(30, 4, 3);
    const CBandMatrix a = dense.Band();
    CVector x = RandomVector(30, 4);
    const CVector expected = dense.Times(x);
    a.MultiplyRaw(x, x);
    EXPECT_LT(RelativeError(x, expected), 1e-14);
}

TEST(BandMatrix, IdentityProductAndBlockAddition)
{
    const DenseSystem dense = RandomSpd(12, 3, 9);
    const CBandMatrix a = dense.Band();
    const CBandMatrix id = a.Identity();
    EXPECT_EQ(id.GetDiagonals(), 1);
    const CMatrix same = a.MultiplyBand(id);
    const CMatrix square = a.MultiplyBand(a);
    ASSERT_EQ(square.GetRows(), 12);
    for (int i = 1; i <= 12; ++i)
        for (int j = 1; j <= 12; ++j) {
            EXPECT_EQ(same(i, j), a(i, j));
            double sum = 0.0;
            for (int k = 1; k <= 12; ++k)
                sum += dense.a[(i - 1) * 12 + (k - 1)] * dense.a[(k - 1) * 12 + (j - 1)];
            EXPECT_NEAR(square(i, j), sum, 1e-12);
        }

    // Block of a 2 x 2 matrix on the diagonal at (3, 3) of a 5 x 5 band.
    CBandMatrix small(2, 2);
    small(1, 1) = 1.0;
    small(2, 1) = 2.0;
    small(2, 2) = 3.0;
    CBandMatrix big(5, 2);
    big.AddBlock(3, 3, small, 0);
    EXPECT_EQ(big(3, 3), 1.0);
    EXPECT_EQ(big(3, 4), 2.0);
    EXPECT_EQ(big(4, 4), 3.0);
    EXPECT_EQ(big(2, 2), 0.0);
    EXPECT_EQ(big(5, 5), 0.0);
    // Past the end of this matrix: dropped.
    big.AddBlock(5, 5, small, 0);
    EXPECT_EQ(big(5, 5), 1.0);
}

} // namespace
