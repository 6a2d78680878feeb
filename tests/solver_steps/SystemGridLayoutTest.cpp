// The pixel geometry of the global-system pictures.
#include "SystemGridLayout.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

// Which side of a polyline the centre of cell (i, j) lies on, counting the
// crossings of a ray from the centre to the left.
int CrossingsLeft(const std::vector<CGridPoint>& line, double x, double y)
{
    int c = 0;
    for (size_t k = 1; k < line.size(); ++k) {
        const CGridPoint& a = line[k - 1];
        const CGridPoint& b = line[k];
        if (a.x != b.x)
            continue;  // horizontal pieces never cross a horizontal ray
        const double lo = std::min(a.y, b.y), hi = std::max(a.y, b.y);
        if (a.x < x && y > lo && y < hi)
            ++c;
    }
    return c;
}

} // namespace

TEST(SystemGridLayout, SquareGridFollowsTheSizingBoxAndTheColumns)
{
    // Client 400 high, box 360: the square starts 20 pixels in; 12 equations.
    const CSystemGridLayout g = CSystemGridLayout::Square(12, 400, 360, 600);
    EXPECT_EQ(g.Area(), (CGridRect{20, 20, 380, 380}));
    // cell 30, quarter (600 - 380) / 4 = 55, half width min(15, 22) = 15.
    EXPECT_EQ(g.UColumn(), (CGridRect{420, 20, 450, 380}));
    EXPECT_EQ(g.FColumn(), (CGridRect{530, 20, 560, 380}));
    EXPECT_EQ(g.Cell(2, 3), (CGridRect{80, 50, 110, 80}));
    EXPECT_EQ(g.SelectedRect(3, 2), (CGridRect{79, 49, 111, 81}));
    EXPECT_EQ(g.SelectedRect(13, 2), g.PositionRect(13, 2).Inflated(1));
    EXPECT_EQ(g.PositionRect(13, 2), g.Entry(g.UColumn(), 2));
}

// Red band lines exactly when b < n, and every cell with |i - j| >= b lies
// beyond them while every cell of the band lies inside.
TEST(SystemGridLayout, BandLinesAppearExactlyWhenTheBandIsNarrower)
{
    struct Case {
        int n, b;
    } cases[] = {{6, 7}, {12, 12}, {12, 13}, {12, 11}, {12, 4}, {30, 7}, {5, 1}};
    for (const Case& c : cases) {
        const CSystemGridLayout g = CSystemGridLayout::Square(c.n, 400, 360, 600);
        const auto upper = g.UpperBand(c.b);
        const auto lower = g.LowerBand(c.b);
        EXPECT_EQ(upper.empty(), c.b >= c.n) << c.n << " " << c.b;
        EXPECT_EQ(lower.empty(), c.b >= c.n) << c.n << " " << c.b;
        if (upper.empty())
            continue;
        for (int i = 1; i <= c.n; ++i) {
            for (int j = 1; j <= c.n; ++j) {
                const CGridRect r = g.Cell(i, j);
                const double x = (r.l + r.r) / 2.0, y = (r.t + r.b) / 2.0;
                // Right of the upper line: an odd count of its pieces on the left.
                const bool beyondUpper = CrossingsLeft(upper, x, y) % 2 == 1;
                // Below the lower line's start and left of it: no piece on the left.
                const bool beyondLower = y > lower.front().y && CrossingsLeft(lower, x, y) % 2 == 0;
                EXPECT_EQ(beyondUpper, j - i >= c.b) << i << "," << j;
                EXPECT_EQ(beyondLower, i - j >= c.b) << i << "," << j;
            }
        }
    }
}

// A huge system draws no more lines than there are pixels.
TEST(SystemGridLayout, LinesOfAHugeSystemStayWithinThePixels)
{
    const CSystemGridLayout g = CSystemGridLayout::Square(50000, 400, 360, 600);
    EXPECT_LE(g.InnerLinesX().size(), 360u);
    EXPECT_LE(g.InnerLinesY().size(), 360u);
    EXPECT_LE(g.Staircase().size(), 4 * 360u);
    EXPECT_LE(g.UpperBand(300).size(), 4 * 360u);
    const auto rows = g.RowsIn(100, 101);
    EXPECT_LE(rows.second - rows.first, 2 * 50000 / 360 + 3);
}

// The reactions picture: columns of their own height; a click anywhere in a
// column gives a row of 1..n, never 0 or n + 1, and K columns stay in 1..n.
TEST(SystemGridLayout, ReactionHitTestClampsToTheGrid)
{
    const int n = 12;
    const CSystemGridLayout g = CSystemGridLayout::Reactions(n, {100, 20, 340, 380}, {360, 10, 400, 390},
                                                             {420, 10, 460, 390}, {40, 10, 80, 390});
    // Cell width 20: the 40-wide columns are narrowed to 20, centred.
    EXPECT_EQ(g.UColumn(), (CGridRect{370, 10, 390, 390}));
    EXPECT_EQ(g.RColumn(), (CGridRect{50, 10, 70, 390}));
    struct Hit {
        int x, y, column, row;
    } hits[] = {
        {55, 10, 0, 1},   {55, 389, 0, n},    {375, 10, n + 1, 1}, {375, 389, n + 1, n},
        {435, 389, n + 2, n}, {100, 20, 1, 1}, {339, 379, n, n},  {90, 200, -1, -1},
        {30, 200, -1, -1},
    };
    for (const Hit& h : hits) {
        const auto p = g.PositionAt(h.x, h.y, true);
        EXPECT_EQ(p.first, h.column) << h.x << "," << h.y;
        EXPECT_EQ(p.second, h.row) << h.x << "," << h.y;
    }
    // The tip of the R column starts at its left edge.
    EXPECT_EQ(g.TipBox(0, 3).l, g.RColumn().l);
}

TEST(SystemGridLayout, TipBoxIsPushedInsideTheFColumnAndTheGrid)
{
    // 30 equations: cells of 12 pixels; the f column ends at 461.
    const CSystemGridLayout g = CSystemGridLayout::Square(30, 400, 360, 480);
    ASSERT_EQ(g.FColumn().r, 461);
    const CGridRect last = g.TipBox(30, 30);
    EXPECT_EQ(last.r, g.FColumn().r);
    EXPECT_EQ(last.b, g.Area().b);
    EXPECT_EQ(last.Width(), 200);
    EXPECT_EQ(last.Height(), 24);
    const CGridRect first = g.TipBox(1, 1);
    EXPECT_EQ(first.l, g.Area().l);
    EXPECT_EQ(first.t, g.Area().t);
    EXPECT_EQ(g.TipBox(32, 5), g.TipBox(30, 5));
}

TEST(SystemGridLayout, CursorBeepsAtTheEdges)
{
    CGridCursor global(12, 1), reactions(12, 0);
    EXPECT_FALSE(global.Move(0, -1));  // row 1 up
    EXPECT_FALSE(global.Move(-1, 0));  // column 1 left
    EXPECT_TRUE(reactions.Move(-1, 0));
    EXPECT_FALSE(reactions.Move(-1, 0));  // column 0 left
    ASSERT_TRUE(global.Set(14, 12));
    EXPECT_FALSE(global.Move(1, 0));  // column n + 2 right
    EXPECT_FALSE(global.Move(0, 1));
    EXPECT_EQ(global.GetColumn(), 14);
    EXPECT_TRUE(global.Move(-1, -1));
    EXPECT_EQ(global.GetColumn(), 13);
    EXPECT_EQ(global.GetRow(), 11);
}
