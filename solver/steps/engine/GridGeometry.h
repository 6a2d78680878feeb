// CGridGeometry: where the cells of a rows x columns grid drawn over a pixel
// rectangle fall, in the integer arithmetic of the grid dialogs (products
// first, then truncating divisions): the edge before cell k + 1 lies at
// left + k * width / columns. Cells of a grid with more rows or columns
// than pixels are narrower than a pixel; the ranges below let a paint
// handler visit only the cells that meet the area it repaints, so drawing
// costs the pixels shown, never the whole grid.
//
// Rows and columns count from 1.
#pragma once

#include <vector>

struct CGridGeometry {
    int left = 0, top = 0, width = 0, height = 0;
    int rows = 1, columns = 1;

    // Edge k (0 .. columns) in x, or (0 .. rows) in y.
    int ColumnEdge(int k) const { return left + static_cast<int>(static_cast<long long>(k) * width / columns); }
    int RowEdge(int k) const { return top + static_cast<int>(static_cast<long long>(k) * height / rows); }
    int Right() const { return left + width; }
    int Bottom() const { return top + height; }
    // Pixels between two edges, as a fraction width / columns truncated.
    int ColumnPitch() const { return columns > 0 ? width / columns : 0; }
    int RowPitch() const { return rows > 0 ? height / rows : 0; }

    // The cell under the point, right and bottom edges excluded; false
    // outside the grid.
    bool CellAt(int x, int y, int& row, int& column) const;
    // The first and last row (column) whose span meets pixels y0 .. y1 - 1
    // (x0 .. x1 - 1); false when none does.
    bool RowsIn(int y0, int y1, int& first, int& last) const;
    bool ColumnsIn(int x0, int x1, int& first, int& last) const;
};

// Where the labels of a block of consecutive rows (or columns) stand along
// their axis, in pixels: centre of each label and its line (0, or 1 for the
// second line). edges: the block's m + 1 edges; size: the room one label
// needs along the axis. Each label stands beside its own row when every row
// of the block has that room. Otherwise the labels stand size apart, in
// order, centred on the block and moved inside lo .. hi; when they do not
// fit there and twoLines is allowed, every second label goes to a second
// line and the labels stand size / 2 apart.
struct CLabelPlace {
    int centre = 0;
    int line = 0;
};
std::vector<CLabelPlace> PlaceBlockLabels(const std::vector<int>& edges, int size, int lo, int hi, bool twoLines);
