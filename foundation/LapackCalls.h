// The LAPACK and BLAS routines that the band matrix's direct solvers call
// (and the benchmarks that time them against the library), each behind one
// function of the routine's name. This is the only place that declares a
// routine of the library: every call goes through here.
//
// Before its first call that needs one, the library maps a work buffer of
// 128 MB and keeps it until the program ends; when that map fails it tries
// again for ever. Every function here first makes sure that the buffer is
// held, taking it then if it is not, and throws std::bad_alloc when it
// cannot be had, before the routine is called. The library is the serial
// build (see CMakeLists.txt): one buffer serves every call, so the calls come
// from one thread at a time.
//
// Matrices are column-major with the given leading dimension; the options
// are the routine's own, one letter each ("L", "N", ...); the scalars go by
// value. A returned int is the routine's info.
#pragma once

namespace lapack {

// Banded Cholesky factorisation A = L·Lᵀ (uplo "L") of the band ab, kd
// diagonals below the main one, in place.
int dpbtrf(const char* uplo, int n, int kd, double* ab, int ldab);
// Solves A·X = B with the factor of dpbtrf for nrhs right-hand sides in b,
// in place.
int dpbtrs(const char* uplo, int n, int kd, int nrhs, const double* ab, int ldab, double* b, int ldb);
// Cholesky factorisation of the n x n matrix a, in place.
int dpotrf(const char* uplo, int n, double* a, int lda);
// B = alpha·op(A)⁻¹·B or alpha·B·op(A)⁻¹ (side), A triangular; B is m x n.
void dtrsm(const char* side, const char* uplo, const char* transa, const char* diag, int m, int n,
           double alpha, const double* a, int lda, double* b, int ldb);
// C = alpha·A·Aᵀ + beta·C (trans "N") on one triangle of the n x n C; A is
// n x k.
void dsyrk(const char* uplo, const char* trans, int n, int k, double alpha, const double* a, int lda,
           double beta, double* c, int ldc);

} // namespace lapack
