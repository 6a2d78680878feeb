// CSystemGridPainter: draws the global-system pictures of the boundary,
// global-system and reactions dialogs (and any grid of K cells beside
// columns) on a wx DC, from the geometry of a CSystemGridLayout. It draws only
// what meets the clip rectangle: rows and columns outside it are never
// visited, so a system of tens of thousands of equations paints as fast as a
// small one. Cells of a few pixels or less are drawn pixel by pixel.
//
// Colours are COLORREF values (red + 256 green + 65536 blue).
#pragma once

#include "ColorRef.h"
#include "SystemGridLayout.h"

#include <wx/dc.h>

#include <functional>
#include <string>

enum : long { GRID_NO_FILL = -1 };

class CSystemGridPainter {
public:
    // clip: the pixels to repaint (the paint event's update box).
    CSystemGridPainter(wxDC& dc, const CSystemGridLayout& layout, const wxRect& clip);

    // Cells (i, j) with |i - j| < reach (the stored band), filled in the
    // colour colourOf answers, framed grey; GRID_NO_FILL leaves a cell empty.
    // Runs of one colour in a row are drawn as one rectangle.
    void FillBandCells(int reach, const std::function<long(int, int)>& colourOf);
    // Every cell of rows r0..r1 and columns c0..c1 in one colour, framed grey.
    void FillBlock(int r0, int r1, int c0, int c1, COLORREF colour);
    // Entries of a column rectangle (u, f or R).
    void FillEntries(const CGridRect& column, const std::function<long(int)>& colourOf);

    // Grey: the outline and inner lines of the K area and of the columns.
    void DrawGridLines();
    // Black: the staircase under the diagonal.
    void DrawStaircase();
    // Red: the band boundaries for bandwidth b (nothing when b >= n).
    void DrawBandBoundaries(int b);
    // White, one pixel inside the selected rectangle (when its left is >= 1).
    void DrawSelectionFrame(const CGridRect& selected);
    // The tip box: black frame on the button face, the text centred.
    void DrawTip(const CGridRect& box, const std::string& text);
    // Blue, around row e from the R column's left to the f column's right.
    void DrawRowFrame(int e);

    // Whether a rectangle meets the clip rectangle.
    bool Visible(const CGridRect& r) const;
    // Cells too small for their own frames: the picture is drawn by pixels
    // (a pixel shows a filled cell under it) and without inner grid lines.
    bool IsFine() const;

private:
    void Rect(int l, int t, int r, int b);
    void Lines(const std::vector<CGridPoint>& points, COLORREF colour);

    wxDC& dc;
    const CSystemGridLayout& g;
    wxRect clip;
};

// The wx rectangle of a layout rectangle, and back.
wxRect ToWxRect(const CGridRect& r);
