/*
 * Paints a grid of cells by asking a callback for the state of each cell that meets the clip box
 * and lies in the band. Cells of at least a pixel are drawn one by one with a frame; smaller ones
 * are merged pixel row by pixel row and drawn as horizontal runs. Grid lines and polylines are
 * separate calls, so the caller decides what lies on top.
 */
#include "GridPaint.h"

#include <wx/dc.h>

#include <algorithm>

namespace {

int Brushes(const CGridPaintStyle& style)
{
    return static_cast<int>(style.brushes.size());
}

// Columns of row i worth reading: the band, within first .. last.
void BandColumns(const CGridPaintStyle& style, int i, int first, int last, int& from, int& to)
{
    // With nBand = 3, row 10 reads columns 8 to 12, cut to first .. last. If the band misses that
    // range, from exceeds to and the caller's loop does not run.
    from = first;
    to = last;
    if (style.nBand > 0) {
        from = std::max(first, i - style.nBand + 1);
        to = std::min(last, i + style.nBand - 1);
    }
}

} // namespace

void PaintGridCells(wxDC& dc, const CGridGeometry& g, const wxRect& clip, const CCellStateFn& state,
                    const CGridPaintStyle& style)
{
    int r0, r1, c0, c1;
    if (!g.RowsIn(clip.y, clip.y + clip.height, r0, r1) || !g.ColumnsIn(clip.x, clip.x + clip.width, c0, c1))
        return;
    // One direction with more cells than pixels is enough to choose the merged drawing.
    const bool fine = g.rows > g.height || g.columns > g.width;
    if (!fine) {
        // Cells of a pixel or more: each drawn with its frame.
        dc.SetPen(wxPen(style.frame, 1));
        for (int i = r0; i <= r1; ++i) {
            int from, to;
            BandColumns(style, i, c0, c1, from, to);
            const int y0 = g.RowEdge(i - 1), y1 = g.RowEdge(i);
            for (int j = from; j <= to; ++j) {
                const int s = state(i, j);
                if (s <= 0 || s >= Brushes(style))
                    continue;
                dc.SetBrush(style.brushes[s]);
                const int x0 = g.ColumnEdge(j - 1), x1 = g.ColumnEdge(j);
                // The extra pixel makes neighbouring cells share a frame line instead of drawing
                // two side by side.
                dc.DrawRectangle(x0, y0, x1 - x0 + 1, y1 - y0 + 1);
            }
        }
        return;
    }
    // Cells narrower than a pixel: the strongest state per pixel, in runs.
    const int px0 = std::max(clip.x, g.left), px1 = std::min(clip.x + clip.width, g.Right());
    const int width = px1 - px0;
    if (width <= 0)
        return;
    std::vector<int> line(width);
    dc.SetPen(*wxTRANSPARENT_PEN);
    int i = r0;
    while (i <= r1) {
        const int y = std::max(g.RowEdge(i - 1), clip.y);
        std::fill(line.begin(), line.end(), 0);
        // Every row that starts on this pixel row.
        int last = i;
        // RowEdge(last) is the top of row last + 1, so the group grows while the next row starts
        // no lower than y.
        while (last + 1 <= r1 && g.RowEdge(last) <= y)
            ++last;
        for (int k = i; k <= last; ++k) {
            int from, to;
            BandColumns(style, k, c0, c1, from, to);
            for (int j = from; j <= to; ++j) {
                const int s = state(k, j);
                if (s <= 0)
                    continue;
                // A cell that starts left of the clip box counts on its first pixel.
                const int x = std::min(std::max(g.ColumnEdge(j - 1), px0), px1 - 1) - px0;
                line[x] = std::max(line[x], s);
            }
        }
        const int h = std::max(1, std::min(g.RowEdge(last), g.Bottom()) - y);
        for (int x = 0; x < width;) {
            int run = x + 1;
            while (run < width && line[run] == line[x])
                ++run;
            if (line[x] > 0 && line[x] < Brushes(style)) {
                dc.SetBrush(style.brushes[line[x]]);
                dc.DrawRectangle(px0 + x, y, run - x, h);
            }
            x = run;
        }
        i = last + 1;
    }
}

void PaintGridLines(wxDC& dc, const CGridGeometry& g, const wxRect& clip, const wxColour& colour)
{
    dc.SetPen(wxPen(colour, 1));
    dc.SetBrush(*wxTRANSPARENT_BRUSH);
    dc.DrawRectangle(g.left, g.top, g.width + 1, g.height + 1);
    int first, last;
    // Lines run from 1 to columns - 1, since the outline already draws both outer edges.
    if (g.ColumnPitch() >= 3 && g.ColumnsIn(clip.x, clip.x + clip.width, first, last))
        for (int k = std::max(first, 1); k <= std::min(last, g.columns - 1); ++k)
            dc.DrawLine(g.ColumnEdge(k), g.top, g.ColumnEdge(k), g.Bottom());
    if (g.RowPitch() >= 3 && g.RowsIn(clip.y, clip.y + clip.height, first, last))
        for (int k = std::max(first, 1); k <= std::min(last, g.rows - 1); ++k)
            dc.DrawLine(g.left, g.RowEdge(k), g.Right(), g.RowEdge(k));
}

void PaintPolyline(wxDC& dc, std::vector<wxPoint> points)
{
    points.erase(std::unique(points.begin(), points.end()), points.end());
    if (points.size() >= 2)
        dc.DrawLines(static_cast<int>(points.size()), points.data());
}
