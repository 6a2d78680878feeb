/*
 * Keeps a square map of one-byte cells as a flat array of equally wide band rows. The writable
 * access operator does all the index arithmetic, and the const one goes through it.
 */
#include "BandIntMatrix.h"

#include <algorithm>

CBandIntMatrix::CBandIntMatrix() : cells(1, 0) {}

CBandIntMatrix::CBandIntMatrix(int n, int diagonals)
{
    nOrder = std::max(1, n);
    nDiagonals = std::clamp(diagonals, 1, nOrder);
    cells.assign(static_cast<std::size_t>(nOrder) * (2 * static_cast<std::size_t>(nDiagonals) - 1), 0);
}

bool CBandIntMatrix::InBand(int i, int k) const
{
    if (i < 1 || k < 1 || i > nOrder || k > nOrder)
        return false;
    return (i > k ? i - k : k - i) < nDiagonals;
}

CBandIntMatrix::Cell& CBandIntMatrix::operator()(int i, int k)
{
    nError = -1;
    nSpare = 0;
    if (i < 1 || k < 1 || i > nOrder || k > nOrder)
        return nError;
    if (!InBand(i, k))
        return nSpare;
    const std::size_t width = 2 * static_cast<std::size_t>(nDiagonals) - 1;
    // With nDiagonals 3 a row has 5 cells: (4, 2) lands at 3 * 5 + 0 = 15 and the diagonal (4, 4)
    // at 17.
    return cells[static_cast<std::size_t>(i - 1) * width + static_cast<std::size_t>(k - i + nDiagonals - 1)];
}

int CBandIntMatrix::operator()(int i, int k) const
{
    return const_cast<CBandIntMatrix&>(*this)(i, k);
}

void CBandIntMatrix::Reset()
{
    nOrder = 1;
    nDiagonals = 1;
    std::vector<Cell>(1, 0).swap(cells);
}
