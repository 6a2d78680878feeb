// The document's n x n maps of the global stiffness matrix keep only the
// band: the access of a dense integer matrix, memory that grows with n times
// the band.
#include "BandIntMatrix.h"

#include <gtest/gtest.h>

TEST(BandIntMatrix, AccessInsideTheBandOutsideItAndOutsideTheMatrix)
{
    CBandIntMatrix map(6, 2);  // the diagonal and one on each side
    struct Cell {
        int i, k;
        bool stored;
        int readsWhenEmpty;
    } cells[] = {
        {1, 1, true, 0},   {1, 2, true, 0},   {2, 1, true, 0},  {6, 6, true, 0},
        {6, 5, true, 0},   {1, 3, false, 0},  {6, 1, false, 0}, // inside the matrix, off the band
        {0, 1, false, -1}, {1, 7, false, -1}, {7, 7, false, -1}, // outside the matrix
    };
    for (const Cell& c : cells) {
        EXPECT_EQ(map(c.i, c.k), c.readsWhenEmpty) << c.i << "," << c.k;
        map(c.i, c.k) = 3;
        EXPECT_EQ(map(c.i, c.k), c.stored ? 3 : c.readsWhenEmpty) << c.i << "," << c.k;
        EXPECT_EQ(map.InBand(c.i, c.k), c.stored);
    }
    // Marks are kept per cell: (1, 2) and (2, 1) are two cells.
    map(1, 2) = 4;
    EXPECT_EQ(map(2, 1), 3);

    map.Reset();
    EXPECT_EQ(map.GetRows(), 1);
    EXPECT_EQ(map(1, 1), 0);
    EXPECT_EQ(map(1, 2), -1);
}

TEST(BandIntMatrix, FiftyThousandEquationsCostTheBandNotTheSquare)
{
    const int n = 50000, diagonals = 120;
    CBandIntMatrix map(n, diagonals);
    EXPECT_EQ(map.StoredCells(), size_t(n) * (2 * diagonals - 1));
    map(n, n) = 3;
    map(n - diagonals + 1, n) = 3;
    EXPECT_EQ(map(n, n), 3);
    EXPECT_EQ(map(n - diagonals + 1, n), 3);
    EXPECT_EQ(map(1, n), 0);
    EXPECT_EQ(map(n, n - 1), 0);
}

TEST(BandIntMatrix, BandIsClampedToTheOrder)
{
    CBandIntMatrix map(3, 10);
    EXPECT_EQ(map.GetDiagonals(), 3);
    map(1, 3) = 5;
    EXPECT_EQ(map(1, 3), 5);
    EXPECT_EQ(CBandIntMatrix(4, 0).GetDiagonals(), 1);
}
