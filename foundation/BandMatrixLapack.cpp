// The direct solvers of CBandMatrix on the system's LAPACK, in its serial
// build (no threads of its own; see foundation/CMakeLists.txt): the banded
// Cholesky factorisation A = L·Lᵀ (dpbtrf) and its substitutions (dpbtrs)
// for Solve, and a blocked Cholesky factorisation streamed through
// a small buffer of columns (dpotrf, dtrsm, dsyrk) for Factorize and
// FindZeroPivot, which need no copy of the whole band. The root-free
// factorisation of BandMatrix.cpp stays the judge of what LAPACK refuses (a
// zero or negative pivot), so that zero pivots are found and named as before
// and indefinite matrices still solve.
//
// A pivot t of the root-free factorisation is L(i, i)² of the Cholesky one;
// the multiplier below it is L(c, i) / L(i, i).
#include "BandMatrix.h"
#include "LapackCalls.h"

#include <sys/mman.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdlib>
#include <cstring>
#include <new>
#include <vector>

namespace {

// Columns per block of the streamed factorisation: the width of the rank
// updates, against the cost of the triangular solves and of the zero cells
// that the updates carry, both growing with it.
constexpr int BLOCK_COLUMNS = 32;
// Length of the column buffer in lengths of the active span (the kd + nb
// columns that a block reaches): the still active columns move to the
// buffer's front once in that many spans.
constexpr int BUFFER_SPANS = 4;

// Work storage of n doubles, not initialised. Large blocks are mapped afresh
// and asked for huge pages (a fresh block of many megabytes otherwise costs a
// page fault every 4 KB before the first flop), and go back to the system
// when the buffer goes, so that they never stay resident under what comes
// next.
class CWorkBuffer {
public:
    explicit CWorkBuffer(std::size_t n)
    {
        const std::size_t bytes = std::max<std::size_t>(n, 1) * sizeof(double);
        if (bytes >= (std::size_t(2) << 20)) {
            void* mapped = ::mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
            if (mapped != MAP_FAILED) {
                ::madvise(mapped, bytes, MADV_HUGEPAGE);
                pData = static_cast<double*>(mapped);
                nMappedBytes = bytes;
            }
        } else {
            pData = static_cast<double*>(std::malloc(bytes));
        }
        if (!pData)
            throw std::bad_alloc();
    }
    ~CWorkBuffer()
    {
        if (nMappedBytes != 0)
            ::munmap(pData, nMappedBytes);
        else
            std::free(pData);
    }
    CWorkBuffer(const CWorkBuffer&) = delete;
    CWorkBuffer& operator=(const CWorkBuffer&) = delete;
    double* data() { return pData; }
    double& operator[](std::size_t i) { return pData[i]; }

private:
    double* pData = nullptr;
    std::size_t nMappedBytes = 0;
};

} // namespace

int CBandMatrix::CheckCholeskyPivots(const double* work, int stride, int first, int count)
{
    for (int c = 0; c < count; ++c) {
        const double l = work[static_cast<size_t>(c) * stride];
        if (IsZeroPivot(first + c + 1, l * l))
            return ReportZeroPivot(first + c + 1);
    }
    return 0;
}

int CBandMatrix::CholeskyInPlace(double* work)
{
    const int n = nOrder, d = nDiagonals, kd = d - 1;
    const int info = lapack::dpbtrf("L", n, kd, work, d);
    // A pivot lost in rounding may come out small and positive: LAPACK goes
    // on, and the pivots say where it was.
    const int sound = info > 0 ? info - 1 : n;
    if (const int row = CheckCholeskyPivots(work, d, 0, sound))
        return row;
    return info > 0 ? info : 0;
}

int CBandMatrix::FactorizeByBlocks(CBandMatrix* factor)
{
    bFactorOk = 1;
    nZeroPivotRow = 0;
    const int n = nOrder, d = nDiagonals, kd = d - 1;
    if (n == 0 || !ppDiagonals)
        return 0;
    const int nb = std::min(BLOCK_COLUMNS, n);
    // Column c (from 0) of the matrix lies at buffer column c - base, ld
    // doubles: cells (c + k, c) for k < d, then nb zeros. Seen as a full
    // column-major matrix of leading dimension lda = ld - 1, cell (r, c) lies
    // at (r - base) + (c - base) · lda wherever 0 <= r - c <= lda, so that a
    // block's diagonal square and the kd rows below it are plain LAPACK
    // matrices. Cells past the band hold exact zeros and stay so: the
    // updates reach no further than kd below the diagonal, and a triangular
    // solve keeps leading zeros.
    const int ld = d + nb, lda = ld - 1;
    const int span = std::min(n, BUFFER_SPANS * (kd + nb));
    CWorkBuffer buffer(static_cast<size_t>(span) * ld);
    std::vector<double> square(static_cast<size_t>(nb) * nb);
    int base = 0, filled = 0;
    bool rootFree = false;
    auto at = [&](int r, int c) { return buffer.data() + (r - base) + static_cast<size_t>(c - base) * lda; };
    for (int i = 0, b = nb; i < n; i += b) {
        b = std::min(nb, n - i);
        // Rows below the block that it reaches; the block updates columns up
        // to need - 1.
        const int m = std::min(kd, n - i - b), need = i + b + m;
        if (need - base > span) {
            // The still active columns move to the buffer's front.
            std::memmove(buffer.data(), at(i, i), static_cast<size_t>(filled - i) * ld * sizeof(double));
            base = i;
        }
        if (filled < need) {
            FillColumns(at(filled, filled), ld, filled, need - filled);
            filled = need;
        }
        double* const block = at(i, i);
        if (!rootFree) {
            for (int c = 0; c < b; ++c)
                std::copy(block + static_cast<size_t>(c) * lda + c, block + static_cast<size_t>(c) * lda + b,
                          square.begin() + static_cast<size_t>(c) * nb + c);
            if (lapack::dpotrf("L", b, block, lda) == 0) {
                if (const int row = CheckCholeskyPivots(block, ld, i, b))
                    return row;
            } else {
                // Not positive definite: from this block on the root-free
                // factorisation names a zero pivot, or goes through an
                // indefinite matrix. The block's square comes back as the
                // earlier blocks left it.
                for (int c = 0; c < b; ++c)
                    std::copy(square.begin() + static_cast<size_t>(c) * nb + c,
                              square.begin() + static_cast<size_t>(c) * nb + b,
                              block + static_cast<size_t>(c) * lda + c);
                rootFree = true;
            }
        }
        if (rootFree) {
            if (const int row = FactorizeColumns(block, ld, i, b, b + m))
                return row;
        } else if (m > 0) {
            double* const below = at(i + b, i);
            lapack::dtrsm("R", "L", "T", "N", m, b, 1.0, block, lda, below, lda);
            lapack::dsyrk("L", "N", m, b, -1.0, below, lda, 1.0, at(i + b, i + b), lda);
        }
        if (factor) {
            // Root-free form: D(i) = L(i, i)², multipliers L(c, i) / L(i, i).
            for (int c = i; c < i + b; ++c) {
                const double* col = at(c, c);
                const int reach = std::min(kd, n - 1 - c);
                const double pivot = rootFree ? col[0] : col[0] * col[0];
                const double scale = rootFree ? 1.0 : col[0];
                factor->ppDiagonals[0][c] = pivot;
                for (int k = 1; k <= reach; ++k)
                    factor->ppDiagonals[k][c] = col[k] / scale;
            }
        }
    }
    return 0;
}

int CBandMatrix::FindZeroPivot()
{
    return FactorizeByBlocks(nullptr);
}

CBandMatrix CBandMatrix::Factorize()
{
    CBandMatrix f(nOrder, nDiagonals);
    if (FactorizeByBlocks(&f) != 0)
        return CBandMatrix(*this);
    return f;
}

CVector CBandMatrix::Solve(const CVector& b)
{
    return Solve(std::vector<CVector>{b}).front();
}

std::vector<CVector> CBandMatrix::Solve(const std::vector<CVector>& b)
{
    bFactorOk = 1;
    nZeroPivotRow = 0;
    const int n = nOrder, d = nDiagonals;
    if (n == 0 || !ppDiagonals || b.empty())
        return b;
    CWorkBuffer work(static_cast<size_t>(n) * d);
    FillColumns(work.data(), d, 0, n);
    const int refused = CholeskyInPlace(work.data());
    if (nZeroPivotRow != 0)
        return b;

    const int count = static_cast<int>(b.size());
    std::vector<CVector> x;
    x.reserve(b.size());
    for (const CVector& v : b) {
        CVector sized(n);
        std::copy(v.pValues, v.pValues + std::min(n, v.nCount), sized.pValues);
        x.push_back(std::move(sized));
    }
    if (refused == 0) {
        std::vector<double> columns(static_cast<size_t>(n) * count);
        for (int r = 0; r < count; ++r)
            std::copy(x[r].pValues, x[r].pValues + n, &columns[static_cast<size_t>(r) * n]);
        lapack::dpbtrs("L", n, d - 1, count, work.data(), d, columns.data(), n);
        for (int r = 0; r < count; ++r)
            std::copy(&columns[static_cast<size_t>(r) * n], &columns[static_cast<size_t>(r) * n] + n,
                      x[r].pValues);
        return x;
    }

    // Not positive definite: the root-free factorisation names a zero
    // pivot, or solves an indefinite matrix.
    FillColumns(work.data(), d, 0, n);
    if (FactorizeColumns(work.data(), d, 0, n, n) != 0)
        return b;
    for (CVector& xr : x) {
        double* v = xr.pValues;
        // L·y = b, column by column.
        for (int i = 0; i < n; ++i) {
            const double* col = &work[static_cast<size_t>(i) * d];
            const int m = std::min(d - 1, n - 1 - i);
            const double yi = v[i];
            for (int k = 1; k <= m; ++k)
                v[i + k] -= col[k] * yi;
        }
        // z = D⁻¹·y, then Lᵀ·x = z from the last row up.
        for (int i = 0; i < n; ++i)
            v[i] /= work[static_cast<size_t>(i) * d];
        for (int i = n - 2; i >= 0; --i) {
            const double* col = &work[static_cast<size_t>(i) * d];
            const int m = std::min(d - 1, n - 1 - i);
            double sum = v[i];
            for (int k = 1; k <= m; ++k)
                sum -= col[k] * v[i + k];
            v[i] = sum;
        }
    }
    return x;
}
