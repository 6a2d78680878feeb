// CBandMatrix: symmetric band matrix of order n stored by its diagonals, and
// its two solvers: a root-free Cholesky factorisation (A = L·D·Lᵀ) with
// forward substitution, diagonal scaling and back substitution, and a
// Jacobi-preconditioned bi-conjugate-gradient iteration.
//
// Diagonal k (0 = main, k < nDiagonals) holds n - k doubles; its element at
// position m (from 0) is cell (m + 1, m + 1 + k) = cell (m + 1 + k, m + 1).
// Cells with |i - j| >= nDiagonals are zero and not stored.
//
// Zero pivots: a pivot t of row i counts as zero when
//     |t| <= max(smallest normal double, relative tolerance · |A(i, i)|).
// The relative tolerance is 0 unless set with SetPivotTolerance, so only
// pivots below the smallest normal double (2.2250738585072014e-308) count as
// zero. A caller that must find mechanisms (a stiffness matrix whose pivot
// vanishes only up to rounding) sets a small tolerance such as 1e-12: the
// pivot is then judged against the row's own diagonal value.
// On a zero pivot the factorisation shows "Matriz Singular\nRango: %d\n
// Dimension: %d\nBanda: %d" (row, order, diagonals) through MessageBoxPrintf,
// clears bFactorOk, records the row (GetZeroPivotRow) and hands back an
// unchanged copy of the matrix; Solve then returns the right-hand side.
//
// Memory: the constructors, the assignment and the direct solvers (Solve,
// Factorize, FindZeroPivot) throw std::bad_alloc when the memory they need
// cannot be had, the work buffer of the LAPACK library under the solvers
// included; the matrix is then left as it was.
#pragma once

#include "Matrix.h"

#include <cstddef>
#include <functional>
#include <vector>

class CBandMatrix {
public:
    // Order 1, one diagonal holding 0.0.
    CBandMatrix();
    // Order n, d stored diagonals (the main one included), every value 0.0.
    // d is brought into 1..n (0 when n is 0); a negative n counts as 0.
    CBandMatrix(int n, int d);
    CBandMatrix(const CBandMatrix& other);
    CBandMatrix& operator=(const CBandMatrix& other);
    // Takes other's storage; other is left of order 0 without storage.
    CBandMatrix(CBandMatrix&& other) noexcept;
    CBandMatrix& operator=(CBandMatrix&& other) noexcept;
    virtual ~CBandMatrix();

    int GetOrder() const { return nOrder; }
    int GetDiagonals() const { return nDiagonals; }

    // Allocates the array and every diagonal for the current shape, every
    // value 0.0. False when an allocation fails (the matrix is then left
    // without storage, as after Free).
    bool Alloc();
    // Frees the diagonals and the array.
    void Free();
    // Every stored value 0.0.
    void Zero();
    // Frees, takes the new shape (brought into range as by the constructor),
    // allocates, and sets every value to 0.0 when zero is set.
    void Resize(int n, int d, bool zero);
    // Copies every diagonal from diagonals, which has this matrix's shape.
    // Returns the number of diagonals.
    int SetDiagonals(double* const* diagonals);

    // Cell (i, j), both from 1. A cell outside the band, or outside the
    // matrix, yields the zero cell, set to 0.0 at every such access: a read
    // gives 0.0 and a write is lost.
    double& operator()(int i, int j);
    double operator()(int i, int j) const;

    // Direct solution of A·x = b. On a zero pivot, a copy of b.
    CVector Solve(const CVector& b);
    // The same for every right-hand side in b, with one factorisation; on a
    // zero pivot, copies of b (the message shows once).
    std::vector<CVector> Solve(const std::vector<CVector>& b);
    // The factor F of A = L·D·Lᵀ in this matrix's shape: D on the diagonal,
    // the multipliers of the unit lower triangle L below it. Only the band is
    // visited (cost n·d²). On a zero pivot, an unchanged copy of this matrix.
    CBandMatrix Factorize();
    // Runs the factorisation for its pivots alone and keeps no factor (it
    // needs a window of columns, never a copy of the band). A zero pivot is
    // shown, flagged and recorded as by Factorize; returns its row (from 1),
    // or 0 when every pivot is sound.
    int FindZeroPivot();
    // y with L·y = b (L the unit lower triangle of the factor f).
    CVector ForwardSubstitution(const CBandMatrix& f, const CVector& b) const;
    // z(i) = y(i) / f(i, i).
    CVector DiagonalScaling(const CBandMatrix& f, const CVector& y) const;
    // x with Lᵀ·x = z.
    CVector BackSubstitution(const CBandMatrix& f, const CVector& z) const;

    // A·x as a new vector of n elements.
    CVector MultiplyVector(const CVector& x) const;
    // y = A·x; x and y hold n elements.
    void MultiplyRaw(const CVector& x, CVector& y) const;
    // z(i) = r(i) / A(i, i), or r(i) where A(i, i) is 0.0; r and z hold n
    // elements.
    void PreconditionDiagonal(const CVector& r, CVector& z) const;

    // Preconditioned bi-conjugate gradients. x is the start value and the
    // solution (brought to n elements, zeros, when its size differs);
    // iterations and error receive the count of iterations and the estimated
    // error. type selects the stop test: 1 |r|/|b|, 2 |r|/|P(b)|, 3 the
    // estimated error of x in the Euclidean norm, 4 the same in the largest
    // absolute value (below 1 counts as 1, above 4 as 4). At least one
    // iteration is made even with maxIterations 0. True when the error fell
    // to tolerance; false when the iterations ran out (iterations is then
    // maxIterations + 1) or the iteration broke down on a zero denominator.
    // A zero right-hand side gives x = 0 at once, converged, with 0
    // iterations. watch, when given, hears the count and the error after
    // every iteration that computed one.
    bool SolveBiCG(const CVector& b, CVector& x, int& iterations, double& error, int type,
                   double tolerance, int maxIterations,
                   const std::function<void(int iterations, double error)>& watch = {}) const;

    // The same order with one diagonal holding 1.0.
    CBandMatrix Identity() const;
    // This matrix times other (same order) as a full n x n matrix.
    CMatrix MultiplyBand(const CBandMatrix& other) const;
    // Orders a <= b, then adds every cell (i, j) of other with i, j <= c and
    // b + j >= a + i into cell (a + i - 1, b + j - 1) of this matrix (c = 0:
    // the whole of other). Cells outside this band are dropped.
    void AddBlock(int a, int b, const CBandMatrix& other, int c);

    // Relative pivot tolerance of the factorisation (see the top of this
    // header); negative values count as 0.
    void SetPivotTolerance(double relative) { dPivotTolerance = relative > 0.0 ? relative : 0.0; }
    double GetPivotTolerance() const { return dPivotTolerance; }
    // Row (from 1) of the last zero pivot met, 0 when the last factorisation
    // went through.
    int GetZeroPivotRow() const { return nZeroPivotRow; }

    // Owned, nDiagonals pointers; diagonal k holds nOrder - k doubles. The
    // diagonals lie one after the other in one block that starts at
    // ppDiagonals[0].
    double** ppDiagonals;
    int nOrder;
    int nDiagonals;
    int bFactorOk; // set when a direct solution starts, cleared by a zero pivot
    double dZero;

private:
    // The direct solvers work on column bands: count columns of stride
    // doubles, column c (from 0) at work[c * stride], entry k of it being
    // cell (first + c + 1 + k, first + c + 1); with stride nDiagonals,
    // LAPACK's lower band layout. Copies columns first .. first + count - 1
    // (from 0) of this matrix, and zeros into the entries from nDiagonals on.
    void FillColumns(double* work, int stride, int first, int count) const;
    // Whether pivot t of row i (from 1) counts as zero.
    bool IsZeroPivot(int i, double t) const;
    // Shows the zero-pivot message for row i, clears bFactorOk, records the
    // row; returns i.
    int ReportZeroPivot(int i);
    // Root-free factorisation of the first count filled columns in place (D
    // on the diagonal, multipliers below). They update the columns up to
    // width (count <= width), which must hold the matrix's cells or their
    // updates so far; columns past width are left alone. Returns 0, or the
    // row (from 1) of a zero pivot after showing it.
    int FactorizeColumns(double* work, int stride, int first, int count, int width);
    // LAPACK's Cholesky factorisation of the whole matrix filled as columns
    // of nDiagonals doubles, in place, its pivots judged as the root-free
    // ones. Returns 0; the row of a zero pivot (shown and recorded); or,
    // when LAPACK refuses a pivot that is not zero, the row it refused
    // without recording it.
    int CholeskyInPlace(double* work);
    // The sound pivots of count Cholesky columns, column c at
    // work[c * stride]: the row of the first zero one (shown and recorded),
    // or 0.
    int CheckCholeskyPivots(const double* work, int stride, int first, int count);
    // The factorisation streamed through a small buffer of columns: blocked
    // Cholesky while the pivots are positive, root-free from the block where
    // LAPACK refuses one. The factor goes in root-free form into factor when
    // it is given. Returns 0 or the row of a zero pivot (shown and recorded).
    int FactorizeByBlocks(CBandMatrix* factor);

    double dPivotTolerance = 0.0;
    int nZeroPivotRow = 0;
    // Size of the mapped block that holds every diagonal, 0 when the block
    // came from calloc.
    size_t nMappedBytes = 0;
};
