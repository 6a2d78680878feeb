// LAPACK's banded Cholesky (dpbtrf + dpbtrs), the reference the benchmarks
// time their own solutions against.
#pragma once

#include "BandMatrix.h"
#include "LapackCalls.h"

#include <chrono>
#include <cstddef>
#include <stdexcept>
#include <vector>

// The lower band of a in LAPACK's layout: column by column, leading
// dimension a's number of stored diagonals.
inline std::vector<double> LapackLowerBand(const CBandMatrix& a)
{
    const int n = a.nOrder, d = a.nDiagonals;
    std::vector<double> band(static_cast<std::size_t>(n) * d, 0.0);
    for (int k = 0; k < d; ++k)
        for (int m = 0; m + k < n; ++m)
            band[static_cast<std::size_t>(m) * d + k] = a.ppDiagonals[k][m];
    return band;
}

// Factorises band (n equations, diagonals stored diagonals, as made by
// LapackLowerBand) in place and solves for b in place; returns the seconds
// the two calls take. Throws std::runtime_error(failure) when LAPACK refuses.
inline double LapackCholeskySeconds(int n, int diagonals, std::vector<double>& band, std::vector<double>& b,
                                    const char* failure)
{
    const int kd = diagonals - 1;
    const auto start = std::chrono::steady_clock::now();
    int info = lapack::dpbtrf("L", n, kd, band.data(), diagonals);
    if (info == 0)
        info = lapack::dpbtrs("L", n, kd, 1, band.data(), diagonals, b.data(), n);
    const auto stop = std::chrono::steady_clock::now();
    if (info != 0)
        throw std::runtime_error(failure);
    return std::chrono::duration<double>(stop - start).count();
}
