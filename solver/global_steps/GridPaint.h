// Painting of the global steps' grids of cells (the global stiffness matrix
// n x n, the force vector n x 1) for a paint handler: only the cells that
// meet the area being repainted are read, and where cells are narrower than
// a pixel each pixel shows the strongest state of the cells under it, so a
// grid of tens of thousands of equations paints as fast as a small one.
// Any grid dialog can use it with its own states and brushes.
#pragma once

#include "GridGeometry.h"

#include <wx/brush.h>
#include <wx/colour.h>
#include <wx/gdicmn.h>

#include <functional>
#include <vector>

class wxDC;

// The state of cell (row, column); 0 is not drawn, and a larger state wins
// a pixel shared by several cells.
using CCellStateFn = std::function<int(int row, int column)>;

struct CGridPaintStyle {
    std::vector<wxBrush> brushes;   // by state; states beyond the list are not drawn
    wxColour frame{127, 127, 127};  // cell frames and grid lines
    // Cells farther than this from the diagonal (|row - column| >= band) are
    // never marked and are not read; 0: every cell is read.
    int nBand = 0;
};

// The cells of geometry that meet clip.
void PaintGridCells(wxDC& dc, const CGridGeometry& geometry, const wxRect& clip, const CCellStateFn& state,
                    const CGridPaintStyle& style);
// The outline, and the lines between cells wherever cells are at least 3
// pixels apart (closer lines would only grey the grid over).
void PaintGridLines(wxDC& dc, const CGridGeometry& geometry, const wxRect& clip, const wxColour& colour);
// A polyline whose points are computed per cell (thousands on a large grid):
// consecutive points that fall on the same pixel are drawn once.
void PaintPolyline(wxDC& dc, std::vector<wxPoint> points);
