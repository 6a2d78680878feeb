#include "BandMatrix.h"
#include "Matrix.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

CMatrix Make(int rows, int cols, std::initializer_list<double> cells)
{
    CMatrix m(rows, cols);
    auto v = cells.begin();
    for (int i = 1; i <= rows; ++i)
        for (int j = 1; j <= cols; ++j)
            m(i, j) = *v++;
    return m;
}

void ExpectMatrixNear(const CMatrix& a, const CMatrix& b, double tol)
{
    ASSERT_EQ(a.GetRows(), b.GetRows());
    ASSERT_EQ(a.GetCols(), b.GetCols());
    for (int i = 1; i <= a.GetRows(); ++i)
        for (int j = 1; j <= a.GetCols(); ++j)
            EXPECT_NEAR(a(i, j), b(i, j), tol) << "cell (" << i << ", " << j << ")";
}

TEST(Matrix, NewMatricesAreZeroAndTheDefaultIsOneByOne)
{
    CMatrix m(2, 3);
    EXPECT_EQ(m.GetRows(), 2);
    EXPECT_EQ(m.GetCols(), 3);
    EXPECT_EQ(m(2, 3), 0.0);
    CMatrix d;
    EXPECT_EQ(d.GetRows(), 1);
    EXPECT_EQ(d.GetCols(), 1);
    EXPECT_EQ(d(1, 1), 0.0);
}

TEST(Matrix, OutsideReadsMinusOneAndWritesAreLost)
{
    CMatrix m(2, 3);
    const int outside[][2] = {{3, 1}, {0, 1}, {1, 4}, {1, 0}, {-5, 2}, {2, 4}};
    for (const auto& ij : outside)
        EXPECT_EQ(m(ij[0], ij[1]), -1.0) << ij[0] << ", " << ij[1];
    m(3, 1) = 5.0;
    EXPECT_EQ(m(3, 1), -1.0);
    m(1, 4) = 9.0;
    for (int i = 1; i <= 2; ++i)
        for (int j = 1; j <= 3; ++j)
            EXPECT_EQ(m(i, j), 0.0);
    const CMatrix& c = m;
    EXPECT_EQ(c(7, 7), -1.0);
}

TEST(Matrix, CopiesAreDeepAndResetReturnsToOneByOne)
{
    CMatrix a = Make(2, 2, {1, 2, 3, 4});
    CMatrix b(a);
    CMatrix c(5, 5);
    c = a;
    b(1, 1) = 10.0;
    c(2, 2) = 40.0;
    EXPECT_EQ(a(1, 1), 1.0);
    EXPECT_EQ(a(2, 2), 4.0);
    EXPECT_EQ(c.GetRows(), 2);
    a = a;
    EXPECT_EQ(a(1, 2), 2.0);
    a.Reset();
    EXPECT_EQ(a.GetRows(), 1);
    EXPECT_EQ(a.GetCols(), 1);
    EXPECT_EQ(a(1, 1), 0.0);
}

TEST(Matrix, ArithmeticFollowsTheFormulas)
{
    const CMatrix a = Make(2, 3, {1, 2, 3, 4, 5, 6});
    const CMatrix b = Make(3, 2, {7, 8, 9, 10, 11, 12});
    ExpectMatrixNear(a * b, Make(2, 2, {58, 64, 139, 154}), 0.0);
    ExpectMatrixNear(a.Transpose(), Make(3, 2, {1, 4, 2, 5, 3, 6}), 0.0);
    ExpectMatrixNear(a.Scale(-2.0), Make(2, 3, {-2, -4, -6, -8, -10, -12}), 0.0);
    ExpectMatrixNear(a + a.Scale(2.0), a.Scale(3.0), 0.0);
    ExpectMatrixNear(a - a, CMatrix(2, 3), 0.0);

    CVector x(3);
    x(1) = 1.0;
    x(2) = -1.0;
    x(3) = 2.0;
    const CVector y = a.MultiplyVector(x);
    ASSERT_EQ(y.nCount, 2);
    EXPECT_EQ(y(1), 5.0);
    EXPECT_EQ(y(2), 11.0);
}

TEST(Matrix, OperandsOfUnfitShapesStayInsideTheirStorage)
{
    // Mismatched shapes read through the access rule (outside cells -1.0);
    // the sanitizers check that nothing else is touched.
    const CMatrix big = Make(2, 2, {1, 1, 1, 1});
    const CMatrix small = Make(1, 1, {1});
    ExpectMatrixNear(big + small, Make(2, 2, {2, 0, 0, 0}), 0.0);
    const CMatrix p = big * small;
    EXPECT_EQ(p.GetRows(), 2);
    EXPECT_EQ(p.GetCols(), 1);
    EXPECT_EQ(p(1, 1), 0.0); // 1·1 + 1·(−1)
    CVector shortX(1);
    shortX(1) = 3.0;
    const CVector y = big.MultiplyVector(shortX);
    EXPECT_EQ(y(1), 3.0);
    EXPECT_EQ(y(2), 3.0);
}

struct DeterminantCase {
    CMatrix m;
    double det;
};

TEST(Matrix, DeterminantOfSmallSquaresAndZeroForOtherShapes)
{
    const DeterminantCase cases[] = {
        {Make(1, 1, {-3.5}), -3.5},
        {Make(2, 2, {3, 8, 4, 6}), -14.0},
        {Make(3, 3, {6, 1, 1, 4, -2, 5, 2, 8, 7}), -306.0},
        {Make(3, 3, {1, 2, 3, 4, 5, 6, 7, 8, 9}), 0.0},
        {CMatrix(4, 4), 0.0},
        {Make(4, 4, {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1}), 0.0},
        {Make(2, 3, {1, 2, 3, 4, 5, 6}), 0.0},
    };
    for (const DeterminantCase& c : cases)
        EXPECT_DOUBLE_EQ(c.m.Determinant(), c.det) << c.m.GetRows() << " x " << c.m.GetCols();
}

TEST(Matrix, InverseOfTwoAndThreeSquaresElseUnchangedCopy)
{
    ExpectMatrixNear(Make(2, 2, {2, 0, 0, 4}).Inverse(), Make(2, 2, {0.5, 0, 0, 0.25}), 0.0);
    ExpectMatrixNear(Make(2, 2, {4, 7, 2, 6}).Inverse(), Make(2, 2, {0.6, -0.7, -0.2, 0.4}), 1e-15);

    const CMatrix a = Make(3, 3, {1, 2, 3, 0, 1, 4, 5, 6, 0});
    // det = 1, so the inverse is the adjugate, worked by hand.
    ExpectMatrixNear(a.Inverse(), Make(3, 3, {-24, 18, 5, 20, -15, -4, -5, 4, 1}), 1e-13);
    const CMatrix j = Make(3, 3, {1.5, 0.2, 0.0, -0.3, 2.0, 0.0, 0.0, 0.0, 1.0});
    CMatrix identity(3, 3);
    for (int k = 1; k <= 3; ++k)
        identity(k, k) = 1.0;
    ExpectMatrixNear(j * j.Inverse(), identity, 1e-15);

    const CMatrix unchanged[] = {Make(2, 2, {1, 2, 2, 4}), Make(1, 1, {5}),
                                 Make(2, 3, {1, 2, 3, 4, 5, 6}), CMatrix(4, 4),
                                 Make(3, 3, {1, 2, 3, 4, 5, 6, 7, 8, 9})};
    for (const CMatrix& m : unchanged)
        ExpectMatrixNear(m.Inverse(), m, 0.0);
}

TEST(Matrix, AddBlockTouchesOnlyTheCellsUnderTheBlock)
{
    CMatrix m(3, 3);
    m.AddBlock(2, 2, Make(2, 2, {1, 2, 3, 4}));
    m.AddBlock(2, 2, Make(2, 2, {1, 1, 1, 1}));
    ExpectMatrixNear(m, Make(3, 3, {0, 0, 0, 0, 2, 3, 0, 4, 5}), 0.0);

    // A block hanging over the edge keeps only its cells inside.
    m.AddBlock(3, 3, Make(2, 2, {10, 10, 10, 10}));
    ExpectMatrixNear(m, Make(3, 3, {0, 0, 0, 0, 2, 3, 0, 4, 15}), 0.0);
}

TEST(Matrix, FromABandMatrixTakesItsOrderOnly)
{
    CBandMatrix band(4, 2);
    band(1, 1) = 3.0;
    CMatrix m(band);
    EXPECT_EQ(m.GetRows(), 4);
    EXPECT_EQ(m.GetCols(), 4);
    EXPECT_EQ(m(1, 1), 0.0);
}

TEST(IntMatrix, AccessRuleCopiesResetAndTranspose)
{
    CIntMatrix m(2, 3);
    EXPECT_EQ(m(2, 3), 0);
    EXPECT_EQ(m(3, 1), -1);
    m(3, 1) = 5;
    EXPECT_EQ(m(3, 1), -1);
    m(1, 3) = 7;
    CIntMatrix copy(m);
    m(1, 3) = 8;
    EXPECT_EQ(copy(1, 3), 7);
    const CIntMatrix t = copy.Transpose();
    EXPECT_EQ(t.GetRows(), 3);
    EXPECT_EQ(t.GetCols(), 2);
    EXPECT_EQ(t(3, 1), 7);
    EXPECT_EQ(t(0, 0), -1);
    copy = m;
    EXPECT_EQ(copy(1, 3), 8);
    copy.Reset();
    EXPECT_EQ(copy.GetRows(), 1);
    EXPECT_EQ(copy(1, 1), 0);
    EXPECT_EQ(CIntMatrix()(1, 1), 0);
}

TEST(IntVector, AccessRuleCopiesAndReset)
{
    CIntVector v(3);
    EXPECT_EQ(v.GetCount(), 3);
    EXPECT_EQ(v(3), 0);
    EXPECT_EQ(v(0), -1);
    EXPECT_EQ(v(4), -1);
    v(4) = 9;
    EXPECT_EQ(v(4), -1);
    v(2) = 4;
    CIntVector saved(v);
    v(2) = 3;
    EXPECT_EQ(saved(2), 4);
    v = saved;
    EXPECT_EQ(v(2), 4);
    v.Reset();
    EXPECT_EQ(v.GetCount(), 1);
    EXPECT_EQ(v(1), 0);
}

TEST(Vector, ConstructionCopyAndAssignment)
{
    CVector empty;
    EXPECT_EQ(empty.nCount, 0);
    EXPECT_EQ(empty.pValues, nullptr);
    CVector emptyCopy(empty);
    EXPECT_EQ(emptyCopy.nCount, 0);
    EXPECT_EQ(emptyCopy.pValues, nullptr);

    CVector v(3);
    EXPECT_EQ(v(3), 0.0);
    v(1) = 1.0;
    v(3) = 3.0;
    CVector w(5);
    w = v;
    EXPECT_EQ(w.nCount, 3);
    w(1) = -1.0;
    EXPECT_EQ(v(1), 1.0);
    EXPECT_EQ(w(3), 3.0);

    v = empty;
    EXPECT_EQ(v.nCount, 0);
    EXPECT_EQ(v.pValues, nullptr);
}

TEST(Vector, NormsSumsAndNormalize)
{
    CVector v(2);
    v(1) = 3.0;
    v(2) = -4.0;
    for (int type = 1; type <= 3; ++type)
        EXPECT_EQ(v.Norm(type), 5.0) << "type " << type;
    EXPECT_EQ(v.Norm(4), 4.0);
    EXPECT_EQ(CVector().Norm(1), 0.0);

    const CVector s = v + v;
    const CVector d = v - s;
    EXPECT_EQ(s(2), -8.0);
    EXPECT_EQ(d(1), -3.0);

    EXPECT_EQ(v.Normalize(), 5.0);
    EXPECT_DOUBLE_EQ(v(1), 0.6);
    EXPECT_DOUBLE_EQ(v(2), -0.8);
    CVector zero(2);
    EXPECT_EQ(zero.Normalize(), 0.0);
    EXPECT_EQ(zero(1), 0.0);
}

} // namespace
