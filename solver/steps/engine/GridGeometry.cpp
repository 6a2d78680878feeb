/*
 * Converts between pixels and grid cells with truncating integer arithmetic, and places block
 * labels along an axis. RowsIn and ColumnsIn both go through Range, which clips the pixel span to
 * the grid; FirstEnding and LastStarting then estimate a cell by division and correct it against
 * the Edge formula.
 */
#include "GridGeometry.h"

namespace {

// The long long k makes the product 64 bits wide before the division: origin 0, extent 100 and
// count 3 give edges 0, 33, 66 and 100.
long long Edge(long long k, int origin, int extent, int count)
{
    return origin + k * extent / count;
}

// Whether cell k reaches pixel p or beyond: a cell narrower than a pixel
// still covers the pixel where it starts.
bool EndsAfter(long long k, int p, int origin, int extent, int count)
{
    return Edge(k, origin, extent, count) > p || Edge(k - 1, origin, extent, count) >= p;
}

// The first cell (from 1) that reaches pixel p or beyond.
int FirstEnding(int p, int origin, int extent, int count)
{
    long long k = static_cast<long long>(p - origin) * count / extent;
    if (k < 1)
        k = 1;
    // Several cells can share one pixel and truncation can miss the right one, so the walk goes
    // back first, then forward.
    while (k > 1 && EndsAfter(k - 1, p, origin, extent, count))
        --k;
    while (k < count && !EndsAfter(k, p, origin, extent, count))
        ++k;
    return static_cast<int>(k);
}

// The last cell whose near edge lies at or before pixel p.
int LastStarting(int p, int origin, int extent, int count)
{
    long long k = static_cast<long long>(p - origin) * count / extent + 1;
    if (k > count)
        k = count;
    if (k < 1)
        k = 1;
    // With extent 100 and 3 cells, pixel 33 is estimated as cell 1, but edge 1 lies at 33, so this
    // moves on to cell 2.
    while (k < count && Edge(k, origin, extent, count) <= p)
        ++k;
    while (k > 1 && Edge(k - 1, origin, extent, count) > p)
        --k;
    return static_cast<int>(k);
}

bool Range(int p0, int p1, int origin, int extent, int count, int& first, int& last)
{
    // These tests also keep a zero extent away from the divisions in the two searches.
    if (extent <= 0 || count <= 0 || p1 <= p0 || p1 <= origin || p0 >= origin + extent)
        return false;
    first = FirstEnding(p0 < origin ? origin : p0, origin, extent, count);
    last = LastStarting(p1 > origin + extent ? origin + extent - 1 : p1 - 1, origin, extent, count);
    return first <= last;
}

} // namespace

bool CGridGeometry::CellAt(int x, int y, int& row, int& column) const
{
    if (x < left || y < top || x >= Right() || y >= Bottom() || width <= 0 || height <= 0)
        return false;
    column = static_cast<int>(static_cast<long long>(x - left) * columns / width) + 1;
    row = static_cast<int>(static_cast<long long>(y - top) * rows / height) + 1;
    return row >= 1 && row <= rows && column >= 1 && column <= columns;
}

bool CGridGeometry::RowsIn(int y0, int y1, int& first, int& last) const
{
    return Range(y0, y1, top, height, rows, first, last);
}

bool CGridGeometry::ColumnsIn(int x0, int x1, int& first, int& last) const
{
    return Range(x0, x1, left, width, columns, first, last);
}

std::vector<CLabelPlace> PlaceBlockLabels(const std::vector<int>& edges, int size, int lo, int hi, bool twoLines)
{
    std::vector<CLabelPlace> places;
    const int m = static_cast<int>(edges.size()) - 1;
    if (m < 1)
        return places;
    bool roomy = true;
    for (int k = 0; k < m; ++k)
        roomy = roomy && edges[k + 1] - edges[k] >= size;
    places.resize(m);
    if (roomy) {
        for (int k = 0; k < m; ++k)
            places[k].centre = (edges[k] + edges[k + 1]) / 2;
        return places;
    }
    int pitch = size;
    bool two = false;
    // Four labels of size 10 in a room of 30 need 40, so they take two lines with pitch 5 and span
    // 3 * 5 + 10 = 25.
    if (twoLines && m > 1 && m * size > hi - lo) {
        two = true;
        pitch = (size + 1) / 2;
    }
    // The span from the first label's start to the last one's end.
    const int span = (m - 1) * pitch + size;
    int start = (edges.front() + edges.back()) / 2 - span / 2;
    if (start + span > hi)
        start = hi - span;
    // Tested last, so a span longer than lo .. hi starts at lo and runs over at the hi end.
    if (start < lo)
        start = lo;
    for (int k = 0; k < m; ++k) {
        places[k].centre = start + k * pitch + size / 2;
        places[k].line = two ? k % 2 : 0;
    }
    return places;
}
