// The direct solvers of CBandMatrix on the system's LAPACK: the banded
// Cholesky factorisation A = L·Lᵀ (dpbtrf) and its substitutions (dpbtrs),
// on one thread. The root-free factorisation of BandMatrix.cpp stays the
// judge of what LAPACK refuses (a zero or negative pivot), so that zero
// pivots are found and named as before and indefinite matrices still solve.
//
// A pivot t of the root-free factorisation is L(i, i)² of the Cholesky one;
// the multiplier below it is L(c, i) / L(i, i).
#include "BandMatrix.h"

#include <sys/mman.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdlib>
#include <new>
#include <vector>

extern "C" {
void dpbtrf_(const char* uplo, const int* n, const int* kd, double* ab, const int* ldab, int* info,
             std::size_t uploLength);
void dpbtrs_(const char* uplo, const int* n, const int* kd, const int* nrhs, const double* ab,
             const int* ldab, double* b, const int* ldb, int* info, std::size_t uploLength);
void dtrsm_(const char* side, const char* uplo, const char* transa, const char* diag, const int* m,
            const int* n, const double* alpha, const double* a, const int* lda, double* b,
            const int* ldb, std::size_t, std::size_t, std::size_t, std::size_t);
void dsyrk_(const char* uplo, const char* trans, const int* n, const int* k, const double* alpha,
            const double* a, const int* lda, const double* beta, double* c, const int* ldc,
            std::size_t, std::size_t);
void dlauum_(const char* uplo, const int* n, double* a, const int* lda, int* info, std::size_t uploLength);
void openblas_set_num_threads(int threads);
}

namespace {

// The programs run one thread; so does the library under them.
void OneThread()
{
    static const bool once = [] {
        openblas_set_num_threads(1);
        return true;
    }();
    (void)once;
}

// Columns of one window of the windowed factorisation: enough that the
// coupling to the next window (two products of d² · d) costs a small part of
// the window's own d² per column, at most a few dozen megabytes.
int WindowColumns(int n, int d)
{
    return std::min(n, std::max(16 * d, 4096));
}

// Work storage of n doubles, not initialised. Large blocks ask the kernel
// for huge pages: a fresh band of many megabytes otherwise costs a page
// fault every 4 KB before the first flop.
class CWorkBuffer {
public:
    explicit CWorkBuffer(std::size_t n)
    {
        const std::size_t bytes = std::max<std::size_t>(n, 1) * sizeof(double);
        const std::size_t huge = std::size_t(2) << 20;
        if (bytes >= huge) {
            const std::size_t rounded = (bytes + huge - 1) / huge * huge;
            pData = static_cast<double*>(std::aligned_alloc(huge, rounded));
            if (pData)
                ::madvise(pData, rounded, MADV_HUGEPAGE);
        } else {
            pData = static_cast<double*>(std::malloc(bytes));
        }
        if (!pData)
            throw std::bad_alloc();
    }
    ~CWorkBuffer() { std::free(pData); }
    CWorkBuffer(const CWorkBuffer&) = delete;
    CWorkBuffer& operator=(const CWorkBuffer&) = delete;
    double* data() { return pData; }
    double& operator[](std::size_t i) { return pData[i]; }

private:
    double* pData = nullptr;
};

} // namespace

int CBandMatrix::CheckCholeskyPivots(const double* work, int first, int count)
{
    for (int c = 0; c < count; ++c) {
        const double l = work[static_cast<size_t>(c) * nDiagonals];
        if (IsZeroPivot(first + c + 1, l * l))
            return ReportZeroPivot(first + c + 1);
    }
    return 0;
}

int CBandMatrix::CholeskyInPlace(double* work, int first, int count)
{
    OneThread();
    const int d = nDiagonals, kd = std::min(d - 1, count - 1);
    int info = 0;
    dpbtrf_("L", &count, &kd, work, &d, &info, 1);
    // A pivot lost in rounding may come out small and positive: LAPACK goes
    // on, and the pivots say where it was.
    const int sound = info > 0 ? info - 1 : count;
    if (const int row = CheckCholeskyPivots(work, first, sound))
        return row;
    return info > 0 ? first + info : 0;
}

int CBandMatrix::FactorizeByWindows(CBandMatrix* factor)
{
    bFactorOk = 1;
    nZeroPivotRow = 0;
    const int n = nOrder, d = nDiagonals, kd = d - 1;
    if (n == 0 || !ppDiagonals)
        return 0;
    const int m = WindowColumns(n, d);
    CWorkBuffer work(static_cast<size_t>(m) * d);
    // Coupling of a window to the next: the next window's first q rows
    // against this one's last kd columns (B, q x kd), the trailing block of
    // this window's factor (T, kd x kd), and the update B·Bᵀ that the next
    // window's first columns lose (C, q x q, leading dimension kd, its upper
    // triangle).
    std::vector<double> B, T, C;
    int q = 0;
    for (int s = 0; s < n;) {
        const int mm = std::min(m, n - s);
        FillColumns(work.data(), s, mm);
        for (int c = 0; c < q; ++c)
            for (int r = c; r < q; ++r)
                work[static_cast<size_t>(c) * d + (r - c)] -= C[static_cast<size_t>(r) * kd + c];
        const int refused = CholeskyInPlace(work.data(), s, mm);
        if (nZeroPivotRow != 0)
            return nZeroPivotRow;
        if (refused != 0) {
            // Not positive definite: the root-free factorisation of the same
            // window names a zero pivot, or the matrix is indefinite.
            FillColumns(work.data(), s, mm);
            for (int c = 0; c < q; ++c)
                for (int r = c; r < q; ++r)
                    work[static_cast<size_t>(c) * d + (r - c)] -= C[static_cast<size_t>(r) * kd + c];
            if (const int row = FactorizeColumns(work.data(), s, mm))
                return row;
            return -1;
        }
        const int next = s + mm;
        q = next < n ? std::min(kd, n - next) : 0;
        if (q > 0) {
            B.assign(static_cast<size_t>(q) * kd, 0.0);
            T.assign(static_cast<size_t>(kd) * kd, 0.0);
            C.assign(static_cast<size_t>(kd) * kd, 0.0);
            const int tail = next - kd; // first column of the trailing block
            for (int c = 0; c < kd; ++c) {
                for (int r = 0; r <= std::min(c, q - 1); ++r)
                    B[static_cast<size_t>(c) * q + r] = ppDiagonals[kd - c + r][tail + c];
                for (int p = c; p < kd; ++p)
                    T[static_cast<size_t>(c) * kd + p] = work[static_cast<size_t>(mm - kd + c) * d + (p - c)];
            }
            const double one = 1.0, zero = 0.0;
            dtrsm_("R", "L", "T", "N", &q, &kd, &one, T.data(), &kd, B.data(), &q, 1, 1, 1, 1);
            if (q == kd) {
                // B is upper triangular (A's cells of the next rows lie in the
                // band, and T⁻ᵀ is upper triangular too), so B·Bᵀ is LAPACK's
                // U·Uᵀ at a third of a general product's cost. B itself is
                // kept for the factor.
                std::copy(B.begin(), B.end(), C.begin());
                int info = 0;
                dlauum_("U", &kd, C.data(), &kd, &info, 1);
            } else {
                dsyrk_("U", "N", &q, &kd, &one, B.data(), &q, &zero, C.data(), &kd, 1, 1);
            }
        }
        if (factor) {
            // Root-free form: D(i) = L(i, i)², multipliers L(c, i) / L(i, i);
            // the rows past the window come from B.
            for (int c = 0; c < mm; ++c) {
                const double* col = &work[static_cast<size_t>(c) * d];
                const int i = s + c;
                factor->ppDiagonals[0][i] = col[0] * col[0];
                const int reach = std::min(kd, n - 1 - i);
                for (int k = 1; k <= reach; ++k) {
                    const double l = c + k < mm ? col[k]
                                                : B[static_cast<size_t>(c - (mm - kd)) * q + (c + k - mm)];
                    factor->ppDiagonals[k][i] = l / col[0];
                }
            }
        }
        s = next;
    }
    return 0;
}

int CBandMatrix::FindZeroPivot()
{
    const int row = FactorizeByWindows(nullptr);
    if (row >= 0)
        return row;
    // Indefinite: the root-free factorisation goes through it.
    CWorkBuffer work(static_cast<size_t>(nOrder) * nDiagonals);
    FillColumns(work.data(), 0, nOrder);
    return FactorizeColumns(work.data(), 0, nOrder);
}

CBandMatrix CBandMatrix::Factorize()
{
    const int n = nOrder, d = nDiagonals;
    CBandMatrix f(n, d);
    const int row = FactorizeByWindows(&f);
    if (row > 0)
        return CBandMatrix(*this);
    if (row == 0)
        return f;
    CWorkBuffer work(static_cast<size_t>(n) * d);
    FillColumns(work.data(), 0, n);
    if (FactorizeColumns(work.data(), 0, n) != 0)
        return CBandMatrix(*this);
    for (int k = 0; k < d; ++k)
        for (int i = 0; i < n - k; ++i)
            f.ppDiagonals[k][i] = work[static_cast<size_t>(i) * d + k];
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
    FillColumns(work.data(), 0, n);
    const int refused = CholeskyInPlace(work.data(), 0, n);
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
        const int kd = d - 1;
        int info = 0;
        dpbtrs_("L", &n, &kd, &count, work.data(), &d, columns.data(), &n, &info, 1);
        for (int r = 0; r < count; ++r)
            std::copy(&columns[static_cast<size_t>(r) * n], &columns[static_cast<size_t>(r) * n] + n,
                      x[r].pValues);
        return x;
    }

    // Not positive definite: the root-free factorisation names a zero
    // pivot, or solves an indefinite matrix.
    FillColumns(work.data(), 0, n);
    if (FactorizeColumns(work.data(), 0, n) != 0)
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
