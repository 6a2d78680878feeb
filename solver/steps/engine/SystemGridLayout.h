// CSystemGridLayout: the pixel geometry of the global-system pictures (the
// n x n grid of K beside the columns of u and f, and for the reactions the R
// column in front), without window code. All arithmetic is integer: products
// first, then truncating divisions, so that cell edges fall on the same
// pixels whatever draws or hit-tests them.
//
// Rectangles are in the dialog's client pixels, right and bottom exclusive.
// Positions (column, row) count from 1: columns 1..n are K's, n + 1 is the u
// column and n + 2 the f column; column 0 is the R column when there is one.
// Rows run 1..n.
#pragma once

#include <utility>
#include <vector>

struct CGridRect {
    int l = 0, t = 0, r = 0, b = 0;
    int Width() const { return r - l; }
    int Height() const { return b - t; }
    bool Contains(int x, int y) const { return x >= l && x < r && y >= t && y < b; }
    bool IsEmpty() const { return r <= l || b <= t; }
    CGridRect Inflated(int d) const { return {l - d, t - d, r + d, b + d}; }
    bool operator==(const CGridRect& o) const { return l == o.l && t == o.t && r == o.r && b == o.b; }
};

struct CGridPoint {
    int x = 0, y = 0;
    bool operator==(const CGridPoint& o) const { return x == o.x && y == o.y; }
};

enum : int { GRID_COLUMN_R = 0 };

class CSystemGridLayout {
public:
    CSystemGridLayout() = default;

    // The square grid of the boundary and global-system dialogs: side h (the
    // client height of the sizing box) centred vertically in a client area
    // clientHeight high, as far from the left as from the top; the u and f
    // columns share the room up to right250, at a quarter and three quarters
    // of it, each 2w wide, w = min(cell / 2, quarter / 2 - 5), but not below
    // min(3, quarter / 2 - 5) so that a huge system keeps visible columns.
    static CSystemGridLayout Square(int n, int clientHeight, int h, int right250);
    // The reactions picture: the K area, u, f and R columns are the given
    // rectangles; a column wider than one K cell is narrowed equally on both
    // sides to the cell width, but not below the square grid's least column
    // width (2 x 3 pixels) so that a large system keeps columns to click.
    static CSystemGridLayout Reactions(int n, const CGridRect& kArea, const CGridRect& u, const CGridRect& f,
                                       const CGridRect& r);

    int GetN() const { return n; }
    bool HasRColumn() const { return bHasR; }
    const CGridRect& Area() const { return area; }
    const CGridRect& UColumn() const { return colU; }
    const CGridRect& FColumn() const { return colF; }
    const CGridRect& RColumn() const { return colR; }

    // Grid line k (0..n) of the K area.
    int X(int k) const;
    int Y(int k) const;
    // Cell (row i, column j) of K.
    CGridRect Cell(int i, int j) const;
    // Entry i of a column rectangle.
    CGridRect Entry(const CGridRect& column, int i) const;
    // The rectangle of position (column, row): the K cell or the column entry
    // (a K column beyond n counts as n).
    CGridRect PositionRect(int column, int row) const;
    // One pixel larger than the position's rectangle on every side.
    CGridRect SelectedRect(int column, int row) const;
    // The 200 x 24 tip box of a position: at the top-left corner of its cell
    // (of K cell (row, n) for u and f; of the R entry's left edge at the row's
    // height for R), unless that corner has a coordinate below 1; then pushed
    // left to end at the f column's right edge and up to end at the K area's
    // bottom.
    CGridRect TipBox(int column, int row) const;

    // The position under a pixel: in the K area, or (with columns) in the u,
    // f or R column; (-1, -1) elsewhere. The row comes from the geometry of
    // what was hit and is clamped to 1..n, the column to its range.
    std::pair<int, int> PositionAt(int x, int y, bool columns) const;

    // Rows (first, last) whose cells meet the pixel rows y0..y1 (inclusive);
    // first > last when none. The same for columns of K and pixel columns.
    std::pair<int, int> RowsIn(int y0, int y1) const;
    std::pair<int, int> ColumnsIn(int x0, int x1) const;
    // The distinct pixel positions of the inner grid lines (X(k) or Y(k),
    // k = 1..n - 1): at most one line per pixel however large n is.
    std::vector<int> InnerLinesX() const;
    std::vector<int> InnerLinesY() const;
    // The same for horizontal lines across a column rectangle.
    std::vector<int> InnerLines(const CGridRect& column) const;

    // The staircase under the diagonal, and the two band boundaries for a
    // bandwidth b (empty when b >= n); polylines with repeated and
    // collinear points removed.
    std::vector<CGridPoint> Staircase() const;
    std::vector<CGridPoint> UpperBand(int b) const;
    std::vector<CGridPoint> LowerBand(int b) const;

private:
    int n = 1;
    bool bHasR = false;
    CGridRect area, colU, colF, colR;
};

// The cursor of the global-system and reactions pictures: a position moved
// by the arrows within columns first..n + 2 and rows 1..n, and the tip flag.
class CGridCursor {
public:
    CGridCursor(int n, int firstColumn) : n(n), nFirst(firstColumn) {}
    int GetColumn() const { return nColumn; }
    int GetRow() const { return nRow; }
    bool IsTipOn() const { return bTip; }
    void ToggleTip() { bTip = !bTip; }
    // False (beep) when the move leaves the range; nothing changes then.
    bool Move(int dx, int dy);
    // A click on a position; false outside the range.
    bool Set(int column, int row);

private:
    int n;
    int nFirst;
    int nColumn = 1, nRow = 1;
    bool bTip = false;
};

// Removes repeated points, and middle points of straight horizontal or
// vertical runs, from a polyline.
std::vector<CGridPoint> SimplifyPolyline(const std::vector<CGridPoint>& points);
