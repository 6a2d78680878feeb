// An n x n integer map whose only cells that can ever be marked lie within a
// band around the diagonal: the document's assembly and non-zero maps of the
// global stiffness matrix (whose cells outside the band are zero for good).
//
// Memory grows with n times the band, never with n squared; a cell is one
// byte (the maps' states are small numbers, -128..127), so that the maps of
// a large problem cost a quarter of its band matrix each. Access is the
// dense integer matrix's, 1-based:
//   - a cell of the band: the cell itself;
//   - a cell of the matrix outside the band: a spare cell set to 0 on every
//     access (reads 0, a write there is lost);
//   - a position outside the matrix: an error cell set to -1 on every access.
#pragma once

#include <cstddef>
#include <vector>

class CBandIntMatrix {
public:
    // 1 x 1 holding 0.
    CBandIntMatrix();
    // n x n, all 0. diagonals: how many diagonals on each side of the main
    // one are kept, the main one included (1 keeps the diagonal only); it is
    // clamped to 1..n.
    CBandIntMatrix(int n, int diagonals);

    using Cell = signed char;

    Cell& operator()(int i, int k);
    int operator()(int i, int k) const;

    // Back to 1 x 1 holding 0, memory released.
    void Reset();

    int GetRows() const { return nOrder; }
    int GetCols() const { return nOrder; }
    int GetDiagonals() const { return nDiagonals; }
    // Whether (i, k) is a stored cell (1-based).
    bool InBand(int i, int k) const;
    // Stored cells; what the map costs in memory is this many bytes.
    std::size_t StoredCells() const { return cells.size(); }

private:
    int nOrder = 1;
    int nDiagonals = 1;
    // Row i (from 1) keeps columns i - nDiagonals + 1 .. i + nDiagonals - 1,
    // 2 * nDiagonals - 1 cells, some of them beyond the matrix near its ends.
    std::vector<Cell> cells;
    mutable Cell nSpare = 0;
    mutable Cell nError = -1;
};
