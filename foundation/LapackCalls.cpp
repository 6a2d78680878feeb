#include "LapackCalls.h"

#include <sys/mman.h>

#include <cstddef>
#include <new>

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
void dpotrf_(const char* uplo, const int* n, double* a, const int* lda, int* info, std::size_t uploLength);
}

namespace {

// The library's work buffer: its first call that needs one maps this many
// bytes, and keeps them for every later call until the program ends. When
// that map fails the library tries it again for ever, at full processor
// time, and the call never returns.
constexpr std::size_t LIBRARY_BUFFER_BYTES = std::size_t(128) << 20;

// Before the library holds its buffer, a block of the buffer's size is
// mapped and given back: when the block cannot be had, std::bad_alloc, the
// band matrix's memory error, before the library is called. When it can, a
// 1 x 1 factorisation makes the library take its buffer there and then.
void TakeWorkBuffer()
{
    static bool held = false;
    if (held)
        return;
    void* block = ::mmap(nullptr, LIBRARY_BUFFER_BYTES, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (block == MAP_FAILED)
        throw std::bad_alloc();
    ::munmap(block, LIBRARY_BUFFER_BYTES);
    const int one = 1;
    double cell = 1.0;
    int info = 0;
    dpotrf_("L", &one, &cell, &one, &info, 1);
    held = true;
}

} // namespace

namespace lapack {

int dpbtrf(const char* uplo, int n, int kd, double* ab, int ldab)
{
    TakeWorkBuffer();
    int info = 0;
    dpbtrf_(uplo, &n, &kd, ab, &ldab, &info, 1);
    return info;
}

int dpbtrs(const char* uplo, int n, int kd, int nrhs, const double* ab, int ldab, double* b, int ldb)
{
    TakeWorkBuffer();
    int info = 0;
    dpbtrs_(uplo, &n, &kd, &nrhs, ab, &ldab, b, &ldb, &info, 1);
    return info;
}

int dpotrf(const char* uplo, int n, double* a, int lda)
{
    TakeWorkBuffer();
    int info = 0;
    dpotrf_(uplo, &n, a, &lda, &info, 1);
    return info;
}

void dtrsm(const char* side, const char* uplo, const char* transa, const char* diag, int m, int n,
           double alpha, const double* a, int lda, double* b, int ldb)
{
    TakeWorkBuffer();
    dtrsm_(side, uplo, transa, diag, &m, &n, &alpha, a, &lda, b, &ldb, 1, 1, 1, 1);
}

void dsyrk(const char* uplo, const char* trans, int n, int k, double alpha, const double* a, int lda,
           double beta, double* c, int ldc)
{
    TakeWorkBuffer();
    dsyrk_(uplo, trans, &n, &k, &alpha, a, &lda, &beta, c, &ldc, 1, 1);
}

} // namespace lapack
