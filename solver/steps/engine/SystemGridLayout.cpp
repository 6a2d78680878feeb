/*
 * Turns the size of an equation system into pixel rectangles and lines, and turns pixels back into
 * positions. A factory fixes the K area and the column rectangles; the queries derive the rest
 * from these and n through one integer scaling function. Neighbouring cells share an edge value,
 * so they leave no gap or overlap when n does not divide the extent. Both factories raise n to at
 * least 1. The cursor knows nothing of pixels and only keeps a position within range.
 */
#include "SystemGridLayout.h"

#include <algorithm>

namespace {

// a * k / m with the product taken first, wide enough for any grid.
int Part(int a, long long k, int m)
{
    // With a = 100 and m = 3, k = 1, 2, 3 give 33, 66 and 100, so the last line meets the far edge
    // exactly. A divisor of zero or less, as from an empty rectangle, gives 0.
    return m > 0 ? static_cast<int>(static_cast<long long>(a) * k / m) : 0;
}

// Half width of the u and f columns at least, in pixels.
constexpr int MIN_HALF_WIDTH = 3;

int Clamp(int v, int lo, int hi)
{
    return v < lo ? lo : (v > hi ? hi : v);
}

} // namespace

CSystemGridLayout CSystemGridLayout::Square(int n, int clientHeight, int h, int right250)
{
    CSystemGridLayout g;
    g.n = n > 0 ? n : 1;
    const int y0 = (clientHeight - h) / 2;
    g.area = {y0, y0, y0 + h, y0 + h};
    const int cell = h / g.n;
    // For example, a client height of 400, h = 300, n = 10 and right250 = 550 put the area at
    // 50..350 and give cell = 30 and q = 50. Then w = min(15, 20) = 15, so u spans 385..415 and f
    // spans 485..515.
    const int q = (right250 - g.area.r) / 4;
    // Past a few hundred equations a cell is narrower than a pixel: the
    // columns keep a width of a few pixels where there is room.
    const int w = std::max({0, std::min(cell / 2, q / 2 - 5), std::min(MIN_HALF_WIDTH, q / 2 - 5)});
    g.colU = {g.area.r + q - w, g.area.t, g.area.r + q + w, g.area.b};
    g.colF = {g.area.r + 3 * q - w, g.area.t, g.area.r + 3 * q + w, g.area.b};
    return g;
}

CSystemGridLayout CSystemGridLayout::Reactions(int n, const CGridRect& kArea, const CGridRect& u,
                                               const CGridRect& f, const CGridRect& r)
{
    CSystemGridLayout g;
    g.n = n > 0 ? n : 1;
    g.bHasR = true;
    g.area = kArea;
    const int cell = kArea.Width() / g.n;
    // Past a few hundred equations a cell is narrower than a pixel: a
    // column keeps the global system's least width, where it has it.
    auto narrow = [cell](CGridRect c) {
        // A column 100..141 with 30-pixel cells loses 11 pixels, 5 on the left and 6 on the right,
        // and becomes 105..135. A column already narrow enough is left alone.
        const int width = std::min(c.Width(), std::max(cell, 2 * MIN_HALF_WIDTH));
        if (width < c.Width()) {
            const int cut = c.Width() - width;
            c.l += cut / 2;
            c.r = c.l + width;
        }
        return c;
    };
    g.colU = narrow(u);
    g.colF = narrow(f);
    g.colR = narrow(r);
    return g;
}

int CSystemGridLayout::X(int k) const
{
    return area.l + Part(area.Width(), k, n);
}

int CSystemGridLayout::Y(int k) const
{
    return area.t + Part(area.Height(), k, n);
}

CGridRect CSystemGridLayout::Cell(int i, int j) const
{
    return {X(j - 1), Y(i - 1), X(j), Y(i)};
}

CGridRect CSystemGridLayout::Entry(const CGridRect& c, int i) const
{
    // Scales by the column's own height, which in the reactions picture need not equal that of the
    // K area.
    return {c.l, c.t + Part(c.Height(), i - 1, n), c.r, c.t + Part(c.Height(), i, n)};
}

CGridRect CSystemGridLayout::PositionRect(int column, int row) const
{
    if (bHasR && column == GRID_COLUMN_R)
        return Entry(colR, row);
    if (column == n + 1)
        return Entry(colU, row);
    if (column == n + 2)
        return Entry(colF, row);
    return Cell(row, std::min(column, n));
}

CGridRect CSystemGridLayout::SelectedRect(int column, int row) const
{
    return PositionRect(column, row).Inflated(1);
}

CGridRect CSystemGridLayout::TipBox(int column, int row) const
{
    CGridPoint corner;
    if (bHasR && column == GRID_COLUMN_R)
        corner = {colR.l, Entry(colR, row).t};
    else {
        const CGridRect c = Cell(row, column > n ? n : column);
        corner = {c.l, c.t};
    }
    CGridRect box{0, 0, 200, 24};
    if (corner.x >= 1 && corner.y >= 1)
        box = {corner.x, corner.y, corner.x + 200, corner.y + 24};
    // The box keeps its size while it is shifted: with the f column ending at 515, a box 400..600
    // moves left by 85 to 315..515.
    if (box.r > colF.r) {
        const int excess = box.r - colF.r;
        box.l -= excess;
        box.r -= excess;
    }
    if (box.b > area.b) {
        const int excess = box.b - area.b;
        box.t -= excess;
        box.b -= excess;
    }
    return box;
}

std::pair<int, int> CSystemGridLayout::PositionAt(int x, int y, bool columns) const
{
    auto rowIn = [this, y](const CGridRect& c) {
        return Clamp(Part(y - c.t, n, c.Height()) + 1, 1, n);
    };
    // The K area is tested before the columns, so it wins where rectangles overlap. Rows are
    // worked out only after a hit, when the height is known to be positive.
    if (area.Contains(x, y))
        return {Clamp(Part(x - area.l, n, area.Width()) + 1, 1, n), rowIn(area)};
    if (!columns)
        return {-1, -1};
    if (bHasR && colR.Contains(x, y))
        return {GRID_COLUMN_R, rowIn(colR)};
    if (colU.Contains(x, y))
        return {n + 1, rowIn(colU)};
    if (colF.Contains(x, y))
        return {n + 2, rowIn(colF)};
    return {-1, -1};
}

std::pair<int, int> CSystemGridLayout::RowsIn(int y0, int y1) const
{
    // The range is widened by one row at each end because scaling a pixel back can round to the
    // neighbouring row. With height 10 and n = 3, row 2 starts at pixel 3, yet 3 * 3 / 10 = 0
    // points to row 1.
    const int first = Clamp(Part(y0 - area.t, n, std::max(1, area.Height())) + 1 - 1, 1, n);
    const int last = Clamp(Part(y1 - area.t, n, std::max(1, area.Height())) + 1 + 1, 1, n);
    // The clamped values always name some row, so a span wholly outside needs this test; the pair
    // (1, 0) makes a first-to-last loop run zero times.
    if (y1 < area.t - 1 || y0 > area.b + 1)
        return {1, 0};
    return {first, last};
}

std::pair<int, int> CSystemGridLayout::ColumnsIn(int x0, int x1) const
{
    const int first = Clamp(Part(x0 - area.l, n, std::max(1, area.Width())) + 1 - 1, 1, n);
    const int last = Clamp(Part(x1 - area.l, n, std::max(1, area.Width())) + 1 + 1, 1, n);
    if (x1 < area.l - 1 || x0 > area.r + 1)
        return {1, 0};
    return {first, last};
}

namespace {

// origin + k extent / n for k = 1..n - 1, each pixel once.
std::vector<int> LinePositions(int origin, int extent, int n)
{
    std::vector<int> v;
    for (int k = 1; k < n; ++k) {
        const int p = origin + Part(extent, k, n);
        // Positions never decrease with k, so comparing with the last one is enough. Extent 2 with
        // n = 5 gives 0, 0, 1, 1 and keeps 0 and 1.
        if (v.empty() || v.back() != p)
            v.push_back(p);
    }
    return v;
}

} // namespace

std::vector<int> CSystemGridLayout::InnerLinesX() const
{
    return LinePositions(area.l, area.Width(), n);
}

std::vector<int> CSystemGridLayout::InnerLinesY() const
{
    return LinePositions(area.t, area.Height(), n);
}

std::vector<int> CSystemGridLayout::InnerLines(const CGridRect& c) const
{
    return LinePositions(c.t, c.Height(), n);
}

std::vector<CGridPoint> CSystemGridLayout::Staircase() const
{
    // For n = 3 the path is (left, Y1), (X1, Y1), (X1, Y2), (X2, Y2), (X2, Y3), ending on the
    // bottom edge.
    std::vector<CGridPoint> p{{area.l, Y(1)}};
    for (int k = 1; k < n; ++k) {
        p.push_back({X(k), Y(k)});
        p.push_back({X(k), Y(k + 1)});
    }
    return SimplifyPolyline(p);
}

std::vector<CGridPoint> CSystemGridLayout::UpperBand(int b) const
{
    if (b >= n || b < 1)
        return {};
    // The bandwidth counts the diagonal: row i keeps columns up to b + i - 1. With n = 3 and b = 1
    // the line starts at X(1) on the top edge and leaves at Y(2) on the right.
    std::vector<CGridPoint> p{{X(b), area.t}, {X(b), Y(1)}};
    for (int k = 1; k <= n - b - 1; ++k) {
        p.push_back({X(b + k), Y(k)});
        p.push_back({X(b + k), Y(k + 1)});
    }
    p.push_back({area.r, Y(n - b)});
    return SimplifyPolyline(p);
}

std::vector<CGridPoint> CSystemGridLayout::LowerBand(int b) const
{
    if (b >= n || b < 1)
        return {};
    // Mirror image of the upper boundary. The first loop point repeats the second point here, and
    // the simplification drops it.
    std::vector<CGridPoint> p{{area.l, Y(b)}, {X(1), Y(b)}};
    for (int k = 1; k <= n - b - 1; ++k) {
        p.push_back({X(k), Y(b + k - 1)});
        p.push_back({X(k), Y(b + k)});
    }
    p.push_back({X(n - b), Y(n - 1)});
    p.push_back({X(n - b), area.b});
    return SimplifyPolyline(p);
}

std::vector<CGridPoint> SimplifyPolyline(const std::vector<CGridPoint>& points)
{
    std::vector<CGridPoint> out;
    for (const CGridPoint& q : points) {
        if (!out.empty() && out.back() == q)
            continue;
        if (out.size() >= 2) {
            const CGridPoint& a = out[out.size() - 2];
            const CGridPoint& m = out.back();
            if ((a.x == m.x && m.x == q.x) || (a.y == m.y && m.y == q.y)) {
                // Moving the end point instead of adding one lets a run of any length shrink to
                // its two ends: (0,0), (5,0), (9,0) becomes (0,0), (9,0).
                out.back() = q;
                continue;
            }
        }
        out.push_back(q);
    }
    return out;
}

bool CGridCursor::Move(int dx, int dy)
{
    return Set(nColumn + dx, nRow + dy);
}

bool CGridCursor::Set(int column, int row)
{
    // The whole target is checked before anything is stored, so a refused move changes neither
    // coordinate.
    if (column < nFirst || column > n + 2 || row < 1 || row > n)
        return false;
    nColumn = column;
    nRow = row;
    return true;
}
