/*
 * Keeps a symmetric band matrix as one block of diagonals and supplies its storage handling, cell
 * access, products, triangular solves and an iterative solver. Alloc sizes the block from nOrder
 * and nDiagonals, and Free gives it back without touching the shape. For a direct solution,
 * FillColumns turns diagonals into columns, FactorizeColumns reduces them to D and L in place, and
 * forward substitution, diagonal scaling and back substitution then run in that order on a factor.
 * SolveBiCG leaves the matrix unchanged and works from a compressed copy of its non-zero cells.
 * ppDiagonals is null for order 0 and after Free, so cell access and the products test for it.
 */
#include "BandMatrix.h"

#include "NumString.h"

#include <sys/mman.h>

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <new>
#include <vector>

namespace {

// The cut to n comes before the lower limit: with n = 3, d = 9 becomes 3 and d = 0 becomes 1,
// while n = 0 always ends with d = 0.
void Shape(int& n, int& d)
{
    if (n < 0)
        n = 0;
    if (d > n)
        d = n;
    if (d < 1)
        d = n > 0 ? 1 : 0;
}

// v with exactly n elements: a copy, cut or padded with zeros.
CVector Sized(const CVector& v, int n)
{
    if (v.nCount == n)
        return v;
    // Elements past m are not written here, so the padding rests on CVector(n) starting out as
    // zeros.
    CVector r(n);
    const int m = std::min(n, v.nCount);
    for (int k = 0; k < m; ++k)
        r.pValues[k] = v.pValues[k];
    return r;
}

// The length is taken from a, so b must hold at least as many elements.
double Dot(const CVector& a, const CVector& b)
{
    double sum = 0.0;
    for (int k = 0; k < a.nCount; ++k)
        sum += a.pValues[k] * b.pValues[k];
    return sum;
}

} // namespace

CBandMatrix::CBandMatrix() : CBandMatrix(1, 1) {}

CBandMatrix::CBandMatrix(int n, int d)
    : ppDiagonals(nullptr), nOrder(n), nDiagonals(d), bFactorOk(1), dZero(0.0)
{
    // The initialisers took the raw arguments; Alloc computes sizes from the members, so they must
    // be in range first.
    Shape(nOrder, nDiagonals);
    // Alloc hands out zeroed diagonals.
    if (!Alloc())
        throw std::bad_alloc();
}

CBandMatrix::CBandMatrix(const CBandMatrix& other)
    : ppDiagonals(nullptr), nOrder(0), nDiagonals(0), bFactorOk(1), dZero(0.0)
{
    // Without storage yet, the assignment allocates for other's shape.
    *this = other;
}

CBandMatrix& CBandMatrix::operator=(const CBandMatrix& other)
{
    if (this == &other)
        return *this;
    // Storage of the same shape is reused and simply overwritten. A matrix without storage goes
    // through Alloc even when the shapes agree.
    if (nOrder != other.nOrder || nDiagonals != other.nDiagonals || !ppDiagonals) {
        Free();
        nOrder = other.nOrder;
        nDiagonals = other.nDiagonals;
        if (!Alloc())
            throw std::bad_alloc();
    }
    // A source without storage counts as all zeros, whatever its shape.
    if (other.ppDiagonals)
        SetDiagonals(other.ppDiagonals);
    else
        Zero();
    bFactorOk = other.bFactorOk;
    dPivotTolerance = other.dPivotTolerance;
    nZeroPivotRow = other.nZeroPivotRow;
    return *this;
}

CBandMatrix::CBandMatrix(CBandMatrix&& other) noexcept
    : ppDiagonals(other.ppDiagonals), nOrder(other.nOrder), nDiagonals(other.nDiagonals),
      bFactorOk(other.bFactorOk), dZero(0.0), dPivotTolerance(other.dPivotTolerance),
      nZeroPivotRow(other.nZeroPivotRow), nMappedBytes(other.nMappedBytes)
{
    // The block now has a new owner. Clearing the pointer keeps other's destructor from releasing
    // it, and order 0 makes every cell access on other yield the zero cell.
    other.ppDiagonals = nullptr;
    other.nMappedBytes = 0;
    other.nOrder = 0;
    other.nDiagonals = 0;
}

CBandMatrix& CBandMatrix::operator=(CBandMatrix&& other) noexcept
{
    if (this == &other)
        return *this;
    // The old block must go before nMappedBytes is overwritten, because that size decides how the
    // block is released.
    Free();
    ppDiagonals = other.ppDiagonals;
    nOrder = other.nOrder;
    nDiagonals = other.nDiagonals;
    bFactorOk = other.bFactorOk;
    dPivotTolerance = other.dPivotTolerance;
    nZeroPivotRow = other.nZeroPivotRow;
    nMappedBytes = other.nMappedBytes;
    other.ppDiagonals = nullptr;
    other.nMappedBytes = 0;
    other.nOrder = 0;
    other.nDiagonals = 0;
    return *this;
}

CBandMatrix::~CBandMatrix()
{
    Free();
}

bool CBandMatrix::Alloc()
{
    Free();
    // Order 0 succeeds with ppDiagonals left null, so a null pointer alone does not mean that an
    // allocation failed.
    if (nDiagonals == 0)
        return true;
    ppDiagonals = new (std::nothrow) double*[nDiagonals]();
    if (!ppDiagonals)
        return false;
    // Every diagonal in one block, one after the other. A large block is
    // mapped afresh: the kernel hands it out zeroed, a page at a time as it
    // is first touched, in huge pages where it can; a small one is calloc's.
    const size_t count = static_cast<size_t>(nOrder) * nDiagonals -
                         static_cast<size_t>(nDiagonals) * (nDiagonals - 1) / 2;
    const size_t bytes = count * sizeof(double);
    // 4 MiB is 524288 doubles; with 64 diagonals, a matrix reaches that from order 8224 on (64 ·
    // 8224 - 2016 = 524320).
    constexpr size_t MAPPED_BYTES = size_t(4) << 20;
    double* block = nullptr;
    if (bytes >= MAPPED_BYTES) {
        void* mapped = ::mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
        // mmap reports failure as MAP_FAILED, not null, so block stays null and the common failure
        // path below handles it. The result of madvise is ignored because huge pages are only a
        // hint.
        if (mapped != MAP_FAILED) {
            ::madvise(mapped, bytes, MADV_HUGEPAGE);
            block = static_cast<double*>(mapped);
            nMappedBytes = bytes;
        }
    } else {
        block = static_cast<double*>(std::calloc(count, sizeof(double)));
    }
    if (!block) {
        // The pointer array has to be released here: a constructor that throws runs no destructor.
        delete[] ppDiagonals;
        ppDiagonals = nullptr;
        return false;
    }
    size_t offset = 0;
    // Diagonal k is one element shorter than the one before. With n = 5 and d = 3 they start at 0,
    // 5 and 9 and fill the 15 - 3 = 12 doubles counted above.
    for (int k = 0; k < nDiagonals; ++k) {
        ppDiagonals[k] = block + offset;
        offset += static_cast<size_t>(nOrder - k);
    }
    return true;
}

// The first pointer is the start of the whole block, so releasing it releases every diagonal.
// nMappedBytes tells munmap from free and is reset so that a later calloc block is not unmapped. A
// second call does nothing.
void CBandMatrix::Free()
{
    if (ppDiagonals) {
        if (nMappedBytes != 0)
            ::munmap(ppDiagonals[0], nMappedBytes);
        else if (nDiagonals > 0)
            std::free(ppDiagonals[0]);
        delete[] ppDiagonals;
        ppDiagonals = nullptr;
    }
    nMappedBytes = 0;
}

void CBandMatrix::Zero()
{
    if (!ppDiagonals)
        return;
    for (int k = 0; k < nDiagonals; ++k)
        std::fill(ppDiagonals[k], ppDiagonals[k] + (nOrder - k), 0.0);
}

// The old values are lost even when the shape stays the same. If the allocation throws, the new
// shape is already set but there is no storage.
void CBandMatrix::Resize(int n, int d, bool zero)
{
    Free();
    Shape(n, d);
    nOrder = n;
    nDiagonals = d;
    // Alloc hands out zeroed diagonals, so the flag needs no pass of its own.
    (void)zero;
    if (!Alloc())
        throw std::bad_alloc();
}

// The caller's arrays must not overlap this matrix's own, since memcpy does the copying. The count
// is returned even when a null pointer on either side means nothing was copied.
int CBandMatrix::SetDiagonals(double* const* diagonals)
{
    if (ppDiagonals && diagonals)
        for (int k = 0; k < nDiagonals; ++k)
            std::memcpy(ppDiagonals[k], diagonals[k], sizeof(double) * static_cast<size_t>(nOrder - k));
    return nDiagonals;
}

// Cells (i, j) and (j, i) are one stored double, so writing one changes the other: (5, 3) and (3,
// 5) both give k = 2 and position 2. References to unstored cells all point to dZero, which is why
// it is reset at each such access.
double& CBandMatrix::operator()(int i, int j)
{
    if (i < 1 || j < 1 || i > nOrder || j > nOrder || !ppDiagonals) {
        dZero = 0.0;
        return dZero;
    }
    const int k = i > j ? i - j : j - i;
    if (k >= nDiagonals) {
        dZero = 0.0;
        return dZero;
    }
    return ppDiagonals[k][std::min(i, j) - 1];
}

double CBandMatrix::operator()(int i, int j) const
{
    if (i < 1 || j < 1 || i > nOrder || j > nOrder || !ppDiagonals)
        return 0.0;
    const int k = i > j ? i - j : j - i;
    if (k >= nDiagonals)
        return 0.0;
    return ppDiagonals[k][std::min(i, j) - 1];
}

// Needs storage, and a stride of at least nDiagonals.
void CBandMatrix::FillColumns(double* work, int stride, int first, int count) const
{
    const int n = nOrder, d = nDiagonals;
    // A transpose of diagonals into columns, a block of columns at a time so
    // that both sides stay in cache; inside the band, two diagonals by two
    // columns at a time, turned in registers.
    typedef double Pair __attribute__((vector_size(16)));
    constexpr int BLOCK = 32;
    for (int c0 = 0; c0 < count; c0 += BLOCK) {
        const int c1 = std::min(count, c0 + BLOCK);
        int k = 0;
        // The paired loop has no end-of-diagonal check, so it runs only when the block's last
        // column still has its deepest entry inside the matrix, and when the columns pair up
        // evenly.
        if ((c1 - c0) % 2 == 0 && first + c1 - 1 + d - 1 < n) {
            for (; k + 1 < d; k += 2) {
                const double* upper = ppDiagonals[k] + first;
                const double* lower = ppDiagonals[k + 1] + first;
                // x holds columns c and c + 1 of diagonal k, y the same of diagonal k + 1. Picking
                // lanes 0 and 2 gives entries k and k + 1 of column c, lanes 1 and 3 those of
                // column c + 1. memcpy is used because neither side need be 16-byte aligned.
                for (int c = c0; c < c1; c += 2) {
                    Pair x, y;
                    std::memcpy(&x, upper + c, sizeof x);
                    std::memcpy(&y, lower + c, sizeof y);
                    const Pair left = __builtin_shufflevector(x, y, 0, 2);
                    const Pair right = __builtin_shufflevector(x, y, 1, 3);
                    std::memcpy(work + static_cast<size_t>(c) * stride + k, &left, sizeof left);
                    std::memcpy(work + static_cast<size_t>(c + 1) * stride + k, &right, sizeof right);
                }
            }
        }
        // k carries on from the paired loop: this takes the last diagonal when d is odd, or every
        // diagonal when the block did not qualify. Entries below the matrix's last row become
        // zero.
        for (; k < d; ++k) {
            const double* diagonal = ppDiagonals[k];
            for (int c = c0; c < c1; ++c) {
                const int i = first + c;
                work[static_cast<size_t>(c) * stride + k] = i + k < n ? diagonal[i] : 0.0;
            }
        }
        for (int c = c0; c < c1; ++c)
            std::fill(work + static_cast<size_t>(c) * stride + d, work + static_cast<size_t>(c + 1) * stride, 0.0);
    }
}

// The limit comes from the diagonal value stored in this matrix, not from the updated pivot, so
// the matrix must keep its original values while it is being factorised. With A(i, i) = 2000 and a
// tolerance of 1e-12, pivots up to 2e-9 count as zero. A NaN pivot does not, as its comparison is
// false.
bool CBandMatrix::IsZeroPivot(int i, double t) const
{
    const double limit = std::max(DBL_MIN, dPivotTolerance * std::fabs(ppDiagonals[0][i - 1]));
    return std::fabs(t) <= limit;
}

// Only the flag and the row change, not the matrix values. The row is handed back so that a caller
// can return it directly.
int CBandMatrix::ReportZeroPivot(int i)
{
    bFactorOk = 0;
    nZeroPivotRow = i;
    MessageBoxPrintf("Matriz Singular\nRango: %d\nDimension: %d\nBanda: %d", i, nOrder, nDiagonals);
    return i;
}

// Columns are taken left to right, since each pivot is final only after the earlier columns have
// been subtracted. On a zero pivot, work is left partly factorised. Example with d = 2: column (4,
// 2) followed by diagonal 5 gives s = 0.5, a next pivot of 5 - 0.5 · 2 = 4, and a multiplier of
// 0.5.
int CBandMatrix::FactorizeColumns(double* work, int stride, int first, int count, int width)
{
    const int d = nDiagonals;
    for (int c = 0; c < count; ++c) {
        double* col = work + static_cast<size_t>(c) * stride;
        const double t = col[0];
        if (IsZeroPivot(first + c + 1, t))
            return ReportZeroPivot(first + c + 1);
        // Right-looking update of the columns that this one reaches: column
        // c + kc loses L(c + kr, c) · D(c) · L(c + kc, c) from row c + kr.
        const int m = std::min(d - 1, width - 1 - c);
        for (int kc = 1; kc <= m; ++kc) {
            const double s = col[kc] / t;
            // Shifting back by kc lets target and col share the index kr for the same row: entry
            // kr of column c is entry kr - kc of column c + kc.
            double* target = work + static_cast<size_t>(c + kc) * stride - kc;
            for (int kr = kc; kr <= m; ++kr)
                target[kr] -= s * col[kr];
        }
        // The division waits until after the updates, which need the undivided entries L · D.
        for (int k = 1; k <= m; ++k)
            col[k] /= t;
    }
    return 0;
}

// This matrix's own cells play no part; order and band come from f. Row i uses the y values
// already finished above it, and there is no division because L has ones on its diagonal.
CVector CBandMatrix::ForwardSubstitution(const CBandMatrix& f, const CVector& b) const
{
    const int n = f.nOrder, d = f.nDiagonals;
    CVector y = Sized(b, n);
    for (int i = 0; i < n; ++i) {
        double sum = y.pValues[i];
        // L(i, j) lies on diagonal i - j at position j; columns before i - d + 1 are outside the
        // band.
        for (int j = std::max(0, i - d + 1); j < i; ++j)
            sum -= f.ppDiagonals[i - j][j] * y.pValues[j];
        y.pValues[i] = sum;
    }
    return y;
}

// Divides without a check, so f must come from a factorisation that met no zero pivot.
CVector CBandMatrix::DiagonalScaling(const CBandMatrix& f, const CVector& y) const
{
    const int n = f.nOrder;
    CVector z = Sized(y, n);
    for (int i = 0; i < n; ++i)
        z.pValues[i] /= f.ppDiagonals[0][i];
    return z;
}

// Runs from the bottom up, since row i needs the unknowns below it. The last unknown equals its
// right-hand side, so the loop starts at n - 2. Row i of Lᵀ is column i of L, hence position i on
// diagonal j - i.
CVector CBandMatrix::BackSubstitution(const CBandMatrix& f, const CVector& z) const
{
    const int n = f.nOrder, d = f.nDiagonals;
    CVector x = Sized(z, n);
    for (int i = n - 2; i >= 0; --i) {
        double sum = x.pValues[i];
        for (int j = i + 1; j < std::min(n, i + d); ++j)
            sum -= f.ppDiagonals[j - i][i] * x.pValues[j];
        x.pValues[i] = sum;
    }
    return x;
}

CVector CBandMatrix::MultiplyVector(const CVector& x) const
{
    CVector y(nOrder);
    MultiplyRaw(x, y);
    return y;
}

void CBandMatrix::MultiplyRaw(const CVector& xIn, CVector& y) const
{
    const int n = nOrder;
    // A short x is padded with zeros; x and y may be the same vector.
    CVector holder;
    const CVector* px = &xIn;
    // Without the copy, writing y would destroy elements of x that later diagonals still read. An
    // x longer than n is used as it is, its extra elements unread.
    if (xIn.nCount < n || &xIn == &y) {
        holder = Sized(xIn, n);
        px = &holder;
    }
    const CVector& x = *px;
    if (y.nCount != n)
        y = CVector(n);
    if (n == 0 || !ppDiagonals)
        return;
    const double* xv = x.pValues;
    double* yv = y.pValues;
    const double* d0 = ppDiagonals[0];
    for (int i = 0; i < n; ++i)
        yv[i] = d0[i] * xv[i];
    // Each stored off-diagonal value stands for two mirrored cells, so it adds to two rows: for k
    // = 1 and m = 0, A(1, 2) goes into y[0] with x[1] and into y[1] with x[0].
    for (int k = 1; k < nDiagonals; ++k) {
        const double* dk = ppDiagonals[k];
        for (int m = 0; m < n - k; ++m) {
            yv[m] += dk[m] * xv[m + k];
            yv[m + k] += dk[m] * xv[m];
        }
    }
}

void CBandMatrix::PreconditionDiagonal(const CVector& r, CVector& z) const
{
    const int n = nOrder;
    if (z.nCount != n)
        z = CVector(n);
    const int m = std::min(n, r.nCount);
    for (int i = 0; i < m; ++i) {
        const double a = ppDiagonals ? ppDiagonals[0][i] : 0.0;
        // A zero diagonal value, or a matrix without storage, lets the residual through unscaled
        // instead of dividing by zero.
        z.pValues[i] = a != 0.0 ? r.pValues[i] / a : r.pValues[i];
    }
    for (int i = m; i < n; ++i)
        z.pValues[i] = 0.0;
}

namespace {

// The non-zero cells of a band matrix row by row, for products that visit
// only them. Row i lists its cells in the order in which MultiplyRaw adds
// them (diagonal, then by distance from it, the left cell before the right
// one), so that a product over these cells rounds exactly as MultiplyRaw.
class CRowNonZeros {
public:
    // Takes a snapshot: later changes to the matrix do not show here. The main diagonal is kept
    // whole, zeros included, apart from the lists. A full tridiagonal matrix of order 3 gives
    // start = 0, 1, 3, 4 and column = 1, 0, 2, 1.
    explicit CRowNonZeros(const CBandMatrix& a) : nOrder(a.nOrder), start(a.nOrder + 1, 0)
    {
        const int n = a.nOrder, d = a.nDiagonals;
        if (n == 0 || !a.ppDiagonals)
            return;
        diagonal.assign(a.ppDiagonals[0], a.ppDiagonals[0] + n);
        for (int i = 0; i < n; ++i) {
            for (int k = 1; k < d; ++k) {
                // By symmetry the left cell (i, i - k) is stored at position i - k of diagonal k,
                // while the right cell (i, i + k) is at position i.
                if (i - k >= 0 && a.ppDiagonals[k][i - k] != 0.0) {
                    column.push_back(i - k);
                    value.push_back(a.ppDiagonals[k][i - k]);
                }
                if (i + k < n && a.ppDiagonals[k][i] != 0.0) {
                    column.push_back(i + k);
                    value.push_back(a.ppDiagonals[k][i]);
                }
            }
            start[i + 1] = static_cast<int>(column.size());
        }
    }

    // y = A·x; both hold n elements and are different vectors.
    void Multiply(const double* x, double* y) const
    {
        // No diagonal was taken over, either for order 0 or for a matrix without storage; the
        // product is then zero.
        if (diagonal.empty()) {
            std::fill(y, y + nOrder, 0.0);
            return;
        }
        for (int i = 0; i < nOrder; ++i) {
            double sum = diagonal[i] * x[i];
            for (int m = start[i]; m < start[i + 1]; ++m)
                sum += value[m] * x[column[m]];
            y[i] = sum;
        }
    }

private:
    int nOrder;
    std::vector<double> diagonal;
    std::vector<int> start; // row i (from 0) is column[start[i] .. start[i + 1])
    std::vector<int> column;
    std::vector<double> value;
};

} // namespace

bool CBandMatrix::SolveBiCG(const CVector& bIn, CVector& x, int& iterations, double& error,
                            int type, double tolerance, int maxIterations,
                            const std::function<void(int, double)>& watch) const
{
    const int n = nOrder;
    type = std::min(std::max(type, 1), 4);
    const CVector b = Sized(bIn, n);
    if (x.nCount != n)
        x = CVector(n);
    iterations = 0;
    error = 0.0;
    // Leaving here also keeps a zero norm of b out of the divisions by bnrm below.
    if (b.Norm(4) == 0.0) {
        // A = anything, b = 0: the solution is 0.
        for (int i = 0; i < n; ++i)
            x.pValues[i] = 0.0;
        return true;
    }

    // The matrix is symmetric and so is the diagonal preconditioner. The
    // shadow sequence of bi-conjugate gradients starts equal to the primary
    // one (shadow residual = residual) and then repeats it value for value,
    // so only the primary sequence is computed: shadow residual rr = r,
    // zz = z, pp = p, and A·pp = A·p.
    const CRowNonZeros nonZeros(*this);
    CVector p(n), r(n), z(n);
    // r starts as b - A·x, so a good start value in x saves iterations.
    nonZeros.Multiply(x.pValues, r.pValues);
    for (int i = 0; i < n; ++i)
        r.pValues[i] = b.pValues[i] - r.pValues[i];

    // bnrm is the reference size of b, preconditioned for every type but 1. znrm is needed from
    // the start for types 3 and 4, which compare it with the norm after the step.
    double znrm = 1.0, bnrm;
    if (type == 1) {
        bnrm = b.Norm(type);
    } else {
        PreconditionDiagonal(b, z);
        bnrm = z.Norm(type);
        if (type >= 3) {
            PreconditionDiagonal(r, z);
            znrm = z.Norm(type);
        }
    }
    PreconditionDiagonal(r, z);

    double bkden = 0.0;
    while (iterations <= maxIterations) {
        ++iterations;
        const double zm1nrm = znrm;
        const double bknum = Dot(z, r);
        // Stopping on zero here also guarantees that bkden, which takes this value, is never zero
        // when the next iteration divides by it.
        if (bknum == 0.0 || !std::isfinite(bknum)) {
            // Either the residual is exactly zero (x solves the system) or
            // the iteration has broken down.
            if (r.Norm(4) == 0.0) {
                error = 0.0;
                return true;
            }
            return false;
        }
        if (iterations == 1) {
            // The first direction is the preconditioned residual itself; there is no earlier bkden
            // to divide by yet.
            p = z;
        } else {
            const double bk = bknum / bkden;
            for (int i = 0; i < n; ++i)
                p.pValues[i] = bk * p.pValues[i] + z.pValues[i];
        }
        bkden = bknum;
        // z is borrowed to hold A·p until the residual has been updated; the PreconditionDiagonal
        // call after the loop makes it the preconditioned residual again.
        nonZeros.Multiply(p.pValues, z.pValues);
        const double akden = Dot(z, p);
        if (akden == 0.0 || !std::isfinite(akden))
            return false;
        const double ak = bknum / akden;
        for (int i = 0; i < n; ++i) {
            x.pValues[i] += ak * p.pValues[i];
            r.pValues[i] -= ak * z.pValues[i];
        }
        PreconditionDiagonal(r, z);

        if (type <= 2) {
            error = r.Norm(type) / bnrm;
        } else {
            znrm = z.Norm(type);
            // The error still left in x is extrapolated from the last step's length, |ak| · |p|,
            // and the rate at which |z| falls. When |z| drops from 1.0 to 0.1, the factor is 0.1 /
            // 0.9, about 0.11. A norm that hardly moves gives no usable rate and would make the
            // quotient blow up.
            const double change = std::fabs(zm1nrm - znrm);
            if (change > 1e-14 * znrm) {
                error = znrm / change * std::fabs(ak) * p.Norm(type);
                const double xnrm = x.Norm(type);
                // The estimate is trusted, and made relative to x, only up to half the size of x.
                // Otherwise error receives the relative preconditioned residual, and continue
                // passes over both watch and the tolerance test, so the solver cannot stop as
                // converged on that value.
                if (error <= 0.5 * xnrm) {
                    error /= xnrm;
                } else {
                    error = znrm / bnrm;
                    continue;
                }
            } else {
                error = znrm / bnrm;
                continue;
            }
        }
        if (watch)
            watch(iterations, error);
        // Tested after watch, which therefore also hears a non-finite error. A NaN would fail the
        // tolerance test each time and keep the loop running.
        if (!std::isfinite(error))
            return false;
        if (error <= tolerance)
            return true;
    }
    return false;
}

CBandMatrix CBandMatrix::Identity() const
{
    CBandMatrix r(nOrder, 1);
    for (int i = 0; i < nOrder; ++i)
        r.ppDiagonals[0][i] = 1.0;
    return r;
}

// The product of two symmetric matrices is in general not symmetric, hence the full result. Its
// cells reach da + db - 2 places from the diagonal; those farther out are not written and rely on
// CMatrix(n, n) starting at zero.
CMatrix CBandMatrix::MultiplyBand(const CBandMatrix& other) const
{
    const int n = nOrder;
    CMatrix c(n, n);
    const int da = nDiagonals, db = other.nDiagonals;
    for (int i = 1; i <= n; ++i)
        for (int j = std::max(1, i - da - db + 2); j <= std::min(n, i + da + db - 2); ++j) {
            double sum = 0.0;
            // k is held to columns where both factors have stored cells. With da = db = 2, i = 1
            // and j = 3, only k = 2 remains.
            const int k0 = std::max({1, i - da + 1, j - db + 1});
            const int k1 = std::min({n, i + da - 1, j + db - 1});
            for (int k = k0; k <= k1; ++k)
                sum += (*this)(i, k) * other(k, j);
            c(i, j) = sum;
        }
    return c;
}

void CBandMatrix::AddBlock(int a, int b, const CBandMatrix& other, int c)
{
    // Swapping the block's corner is enough, without transposing, because other is symmetric.
    if (a > b)
        std::swap(a, b);
    const int count = c == 0 ? other.nOrder : c;
    // Taking target cells on or above the diagonal keeps mirrored pairs from being added twice:
    // for a = b = 1, cell (1, 2) is added and (2, 1), which is the same stored double, is skipped.
    for (int i = 1; i <= count; ++i)
        for (int j = 1; j <= count; ++j)
            if (b + j >= a + i)
                (*this)(a + i - 1, b + j - 1) += other(i, j);
}
