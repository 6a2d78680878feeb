/*
 * Draws the parts of a system grid (cells, columns, lines, frames and tip) into a borrowed device
 * context, with coordinates taken from the layout. Most steps compare their shape with the clip
 * rectangle first, so a small update costs little even on a large system. When cells get too
 * small, filling switches to a pixel buffer drawn in runs, and inner grid lines are left out.
 * Filled runs cover the lines between their cells, so the grid lines have to be drawn after the
 * fills.
 */
#include "SystemGridPainter.h"

#include "CrispDrawing.h"
#include "Pictures.h"

#include <wx/settings.h>

#include <algorithm>
#include <vector>

namespace {

constexpr COLORREF GREY = MakeRGB(0x7F, 0x7F, 0x7F);
constexpr COLORREF BLACK = MakeRGB(0, 0, 0);
constexpr COLORREF RED = MakeRGB(0xFF, 0, 0);
constexpr COLORREF WHITE = MakeRGB(0xFF, 0xFF, 0xFF);
constexpr COLORREF BLUE = MakeRGB(0, 0, 0xFF);
// Cells narrower or lower than this many pixels are drawn pixel by pixel,
// without their inner grid lines.
constexpr int FINE_CELL = 3;

wxColour Colour(COLORREF c)
{
    return wxColour(static_cast<unsigned char>(GetRValue(c)), static_cast<unsigned char>(GetGValue(c)),
                    static_cast<unsigned char>(GetBValue(c)));
}

// The colours of a block of pixels (the visible part of an area), set pixel
// by pixel and drawn as runs of one colour along each row.
class CPixelRows {
public:
    // Keeps the overlap of area and clip, with the right and bottom edges included. For an area
    // from 10 to 110 and a clip from 50 to 69, x0 is 50 and w is min(111, 70) - 50 = 20. No
    // overlap gives a size of 0 and an empty buffer.
    CPixelRows(const CGridRect& area, const wxRect& clip)
        : x0(std::max(area.l, clip.GetLeft())), y0(std::max(area.t, clip.GetTop())),
          w(std::max(0, std::min(area.r + 1, clip.GetRight() + 1) - x0)),
          h(std::max(0, std::min(area.b + 1, clip.GetBottom() + 1) - y0)),
          colours(static_cast<size_t>(w) * static_cast<size_t>(h), GRID_NO_FILL)
    {
    }
    // Pixels outside the block count as not set, and Set() ignores them, so callers need no range
    // check.
    bool IsSet(int x, int y) const
    {
        return x >= x0 && y >= y0 && x < x0 + w && y < y0 + h &&
               colours[static_cast<size_t>(y - y0) * w + (x - x0)] != GRID_NO_FILL;
    }
    void Set(int x, int y, long c)
    {
        if (x >= x0 && y >= y0 && x < x0 + w && y < y0 + h)
            colours[static_cast<size_t>(y - y0) * w + (x - x0)] = c;
    }
    void Draw(wxDC& dc) const
    {
        // With no outline, each rectangle colours just its own pixels. A row of three red pixels
        // and one blue takes two rectangles.
        dc.SetPen(*wxTRANSPARENT_PEN);
        for (int y = 0; y < h; ++y) {
            const long* row = &colours[static_cast<size_t>(y) * w];
            for (int x = 0; x < w;) {
                int end = x + 1;
                while (end < w && row[end] == row[x])
                    ++end;
                if (row[x] != GRID_NO_FILL) {
                    dc.SetBrush(wxBrush(Colour(static_cast<COLORREF>(row[x]))));
                    dc.DrawRectangle(x0 + x, y0 + y, end - x, 1);
                }
                x = end;
            }
        }
    }

private:
    // Members are initialised in the order declared here: w and h use x0 and y0, and the size of
    // colours uses w and h.
    int x0, y0, w, h;
    std::vector<long> colours;
};

} // namespace

wxRect ToWxRect(const CGridRect& r)
{
    return wxRect(r.l, r.t, r.Width(), r.Height());
}

CSystemGridPainter::CSystemGridPainter(wxDC& dc, const CSystemGridLayout& layout, const wxRect& clip)
    : dc(dc), g(layout), clip(clip)
{
}

bool CSystemGridPainter::IsFine() const
{
    // Being small in one direction is enough. With n = 200 the limit is 600 pixels, so an area 410
    // wide is fine; with n = 100 the limit is 300 and it is not.
    const CGridRect& a = g.Area();
    return a.Width() < FINE_CELL * g.GetN() || a.Height() < FINE_CELL * g.GetN();
}

bool CSystemGridPainter::Visible(const CGridRect& r) const
{
    // The extra pixel at the right and bottom keeps shapes that start just past the clip.
    return r.r >= clip.GetLeft() && r.l <= clip.GetRight() + 1 && r.b >= clip.GetTop() &&
           r.t <= clip.GetBottom() + 1;
}

// A filled rectangle framed in the current pen, at least one pixel each way.
void CSystemGridPainter::Rect(int l, int t, int r, int b)
{
    // Both r and b are included, so 10 to 14 is 5 pixels wide. Neighbouring cells therefore share
    // the frame line between them.
    dc.DrawRectangle(l, t, std::max(1, r - l + 1), std::max(1, b - t + 1));
}

// Visits only cells with |i - j| < reach: with reach 3, row 10 runs over columns 8 to 12, cut to
// the matrix and to the clip. colourOf must return GRID_NO_FILL for a cell to be left empty.
void CSystemGridPainter::FillBandCells(int reach, const std::function<long(int, int)>& colourOf)
{
    CCrispDrawing crisp(dc);
    const int n = g.GetN();
    const auto rows = g.RowsIn(clip.GetTop(), clip.GetBottom());
    const auto cols = g.ColumnsIn(clip.GetLeft(), clip.GetRight());
    dc.SetPen(wxPen(Colour(GREY), 1));
    if (IsFine()) {
        // Cells of a pixel or less: each visible pixel takes the colour of a
        // filled cell under it, and rows of pixels are drawn run by run.
        const CGridRect& a = g.Area();
        CPixelRows pixels(a, clip);
        for (int i = rows.first; i <= rows.second; ++i) {
            const int y = g.Y(i - 1);
            const int c0 = std::max({1, i - reach + 1, cols.first});
            const int c1 = std::min({n, i + reach - 1, cols.second});
            for (int j = c0; j <= c1; ++j) {
                // A pixel shows the first filled cell found under it.
                const int x = g.X(j - 1);
                // Testing first also saves the call to colourOf, which matters when many cells
                // share a pixel. An empty cell sets nothing, so a later cell can still colour the
                // pixel.
                if (pixels.IsSet(x, y))
                    continue;
                const long c = colourOf(i, j);
                if (c != GRID_NO_FILL)
                    pixels.Set(x, y, c);
            }
        }
        pixels.Draw(dc);
        return;
    }
    for (int i = rows.first; i <= rows.second; ++i) {
        const int c0 = std::max({1, i - reach + 1, cols.first});
        const int c1 = std::min({n, i + reach - 1, cols.second});
        int runStart = c0;
        long runColour = GRID_NO_FILL;
        // Neighbours of one colour are joined into one rectangle. The loop goes one column past
        // c1, with no colour, to draw the last run: if columns 4, 5 and 7 are red and 6 is empty,
        // it draws 4 to 5 and then 7.
        for (int j = c0; j <= c1 + 1; ++j) {
            const long c = j <= c1 ? colourOf(i, j) : GRID_NO_FILL;
            if (j <= c1 && c == runColour)
                continue;
            if (runColour != GRID_NO_FILL) {
                dc.SetBrush(wxBrush(Colour(static_cast<COLORREF>(runColour))));
                Rect(g.X(runStart - 1), g.Y(i - 1), g.X(j - 1), g.Y(i));
            }
            runStart = j;
            runColour = c;
        }
    }
}

void CSystemGridPainter::FillBlock(int r0, int r1, int c0, int c1, COLORREF colour)
{
    const int n = g.GetN();
    // A block partly outside the matrix is cut to it: rows 0 to 3 become 1 to 3. One wholly
    // outside leaves an empty range and draws nothing.
    r0 = std::max(r0, 1);
    c0 = std::max(c0, 1);
    r1 = std::min(r1, n);
    c1 = std::min(c1, n);
    if (r0 > r1 || c0 > c1)
        return;
    // Edge k lies after cell k, so cells c0 to c1 run from edge c0 - 1 to edge c1.
    const CGridRect r{g.X(c0 - 1), g.Y(r0 - 1), g.X(c1), g.Y(r1)};
    if (!Visible(r))
        return;
    CCrispDrawing crisp(dc);
    dc.SetPen(wxPen(Colour(GREY), 1));
    dc.SetBrush(wxBrush(Colour(colour)));
    Rect(r.l, r.t, r.r, r.b);
}

void CSystemGridPainter::FillEntries(const CGridRect& column, const std::function<long(int)>& colourOf)
{
    if (column.IsEmpty() || !Visible(column))
        return;
    CCrispDrawing crisp(dc);
    dc.SetPen(wxPen(Colour(GREY), 1));
    // RowsIn() works in the coordinates of the K area, so the clip is shifted by the difference in
    // height. With the column at 30 and the area at 20, a clip top of 130 is looked up as 120.
    const auto rows = g.RowsIn(clip.GetTop() - column.t + g.Area().t, clip.GetBottom() - column.t + g.Area().t);
    // Columns may stand higher or lower than the K area: widen by a row.
    const int first = std::max(1, rows.first - 1), last = std::min(g.GetN(), rows.second + 1);
    if (IsFine()) {
        CPixelRows pixels(column, clip);
        for (int i = first; i <= last; ++i) {
            const long c = colourOf(i);
            if (c == GRID_NO_FILL)
                continue;
            // An entry colours one row of pixels over the column's width. Where several fall on
            // the same row the last filled one stays, unlike in FillBandCells(), where the first
            // does.
            const CGridRect e = g.Entry(column, i);
            for (int x = e.l; x <= e.r; ++x)
                pixels.Set(x, e.t, c);
        }
        pixels.Draw(dc);
        return;
    }
    for (int i = first; i <= last; ++i) {
        const long c = colourOf(i);
        if (c == GRID_NO_FILL)
            continue;
        const CGridRect e = g.Entry(column, i);
        dc.SetBrush(wxBrush(Colour(static_cast<COLORREF>(c))));
        Rect(e.l, e.t, e.r, e.b);
    }
}

void CSystemGridPainter::DrawGridLines()
{
    CCrispDrawing crisp(dc);
    dc.SetPen(wxPen(Colour(GREY), 1));
    dc.SetBrush(*wxTRANSPARENT_BRUSH);
    const CGridRect& a = g.Area();
    auto outline = [this](const CGridRect& r) {
        if (!r.IsEmpty() && Visible(r))
            dc.DrawRectangle(r.l, r.t, r.Width() + 1, r.Height() + 1);
    };
    outline(a);
    // Lines closer than the cells' own pixels would only paint the grid grey.
    if (Visible(a) && !IsFine()) {
        // Lines are cut to the clip. DrawLine() leaves out its end point, hence the final + 1.
        for (int x : g.InnerLinesX())
            if (x >= clip.GetLeft() && x <= clip.GetRight())
                dc.DrawLine(x, std::max(a.t, clip.GetTop()), x, std::min(a.b, clip.GetBottom() + 1) + 1);
        for (int y : g.InnerLinesY())
            if (y >= clip.GetTop() && y <= clip.GetBottom())
                dc.DrawLine(std::max(a.l, clip.GetLeft()), y, std::min(a.r, clip.GetRight() + 1) + 1, y);
    }
    // A layout may lack some of these columns; an empty rectangle is passed over.
    for (const CGridRect* c : {&g.UColumn(), &g.FColumn(), &g.RColumn()}) {
        if (c->IsEmpty() || !Visible(*c))
            continue;
        outline(*c);
        if (IsFine())
            continue;
        for (int y : g.InnerLines(*c))
            if (y >= clip.GetTop() && y <= clip.GetBottom())
                dc.DrawLine(c->l, y, c->r + 1, y);
    }
}

void CSystemGridPainter::Lines(const std::vector<CGridPoint>& points, COLORREF colour)
{
    if (points.size() < 2 || !Visible(g.Area()))
        return;
    CCrispDrawing crisp(dc);
    dc.SetPen(wxPen(Colour(colour), 1));
    for (size_t k = 1; k < points.size(); ++k) {
        const CGridPoint& a = points[k - 1];
        const CGridPoint& b = points[k];
        // A segment may run in either direction, so its corners are sorted before the test. The
        // end point DrawLine() omits is the start of the next segment.
        const CGridRect span{std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y)};
        if (Visible(span))
            dc.DrawLine(a.x, a.y, b.x, b.y);
    }
}

void CSystemGridPainter::DrawStaircase()
{
    Lines(g.Staircase(), BLACK);
}

void CSystemGridPainter::DrawBandBoundaries(int b)
{
    // The band counts the diagonal, so b = 1 holds the diagonal alone.
    Lines(g.UpperBand(b), RED);
    Lines(g.LowerBand(b), RED);
}

void CSystemGridPainter::DrawSelectionFrame(const CGridRect& s)
{
    // A rectangle starting left of pixel 1 gets no frame.
    if (s.l < 1)
        return;
    CCrispDrawing crisp(dc);
    dc.SetPen(wxPen(Colour(WHITE), 1));
    dc.SetBrush(*wxTRANSPARENT_BRUSH);
    // The rectangle one pixel inside the selected one.
    dc.DrawRectangle(s.l + 1, s.t + 1, s.Width() - 1, s.Height() - 1);
}

void CSystemGridPainter::DrawTip(const CGridRect& box, const std::string& text)
{
    CCrispDrawing crisp(dc);
    dc.SetPen(wxPen(Colour(BLACK), 1));
    dc.SetBrush(wxBrush(wxSystemSettings::GetColour(wxSYS_COLOUR_BTNFACE)));
    dc.DrawRectangle(ToWxRect(box));
    // The text is drawn without a background of its own, so the box's fill shows behind it.
    dc.SetBackgroundMode(wxBRUSHSTYLE_TRANSPARENT);
    dc.SetTextForeground(*wxBLACK);
    dc.DrawLabel(wxString::FromUTF8(text), ToWxRect(box), wxALIGN_CENTER);
}

void CSystemGridPainter::DrawRowFrame(int e)
{
    const CGridRect& u = g.UColumn();
    const int n = g.GetN();
    const int x0 = (g.HasRColumn() ? g.RColumn().l : g.Area().l) - 1;
    const int x1 = g.FColumn().r + 1;
    // Equations count from 1, and the frame stands one pixel outside the row. For a column 400
    // high with n = 50, equation 3 spans 16 to 24, so the frame goes from 15 to 25 below the top.
    // The product is taken in 64 bits so that it cannot overflow an int.
    const int y0 = u.t + static_cast<int>(static_cast<long long>(u.Height()) * (e - 1) / n) - 1;
    const int y1 = u.t + static_cast<int>(static_cast<long long>(u.Height()) * e / n) + 1;
    CCrispDrawing crisp(dc);
    dc.SetPen(wxPen(Colour(BLUE), 1));
    dc.SetBrush(*wxTRANSPARENT_BRUSH);
    dc.DrawRectangle(x0, y0, x1 - x0 + 1, y1 - y0 + 1);
}
