/*
 * Paints ruler bands, grid crosses and axis arrows into the DC it is given and keeps nothing
 * between calls. World positions become pixels through the drawing context, while band widths,
 * cross arms and arrows are fixed in pixels, so zooming moves them without scaling them. Ticks and
 * grid points come from runs of values that go outward from the world origin, one run per
 * direction, each ended by a test on the pixel reached. Rulers are built from back to front:
 * bands, relief, ticks with labels, then the closed edges for a page.
 */
#include "ViewDecorations.h"

#include "CrispDrawing.h"
#include "ViewGeometry.h"

#include <wx/brush.h>
#include <wx/dc.h>
#include <wx/font.h>
#include <wx/pen.h>
#include <wx/settings.h>

#include <cstdio>

namespace {

// The first tick of a run and every tenth after it is a major one.
bool IsMajor(size_t index)
{
    return index % 10 == 0;
}

wxString TickLabel(double value)
{
    char buffer[64];
    // The test for 0 turns a negative zero into a plain one, which would otherwise print as "-0".
    // "%g" keeps six significant digits, so a sum such as 0.30000000000000004 reads 0.3.
    std::snprintf(buffer, sizeof buffer, "%g", value == 0 ? 0.0 : value);
    return buffer;
}

} // namespace

void DrawRulers(wxDC& dc, const CDrawContext& context, const wxSize& client, const CRulerStyle& style,
                const wxFont& font)
{
    CCrispDrawing crisp(dc);
    // h is where a minor tick starts: with a band of 18 pixels it covers the inner half, from 9 to
    // 18, while a major one starts at the outer edge.
    const int W = client.x, H = client.y, w = style.nWidth, h = w / 2;
    const wxPen white(wxColour(255, 255, 255), 1);
    const wxPen grey(wxColour(127, 127, 127), 1);

    dc.SetPen(*wxTRANSPARENT_PEN);
    dc.SetBrush(wxBrush(wxSystemSettings::GetColour(wxSYS_COLOUR_BTNFACE)));
    dc.DrawRectangle(0, 0, W, w);
    dc.DrawRectangle(0, H - w, W, w);
    // The side bands leave out the corners, which the top and bottom bands have filled already.
    dc.DrawRectangle(0, w, w, H - 2 * w);
    dc.DrawRectangle(W - w, w, w, H - 2 * w);

    // White runs along the upper and left edges of each band and grey along the lower and right
    // ones, so the bands look raised. The short lines of length w part the corner squares from the
    // bands.
    dc.SetPen(white);
    dc.DrawLine(0, 0, W, 0);
    dc.DrawLine(0, H - w, W, H - w);
    dc.DrawLine(0, 0, 0, H);
    dc.DrawLine(W - w, 0, W - w, H);
    dc.DrawLine(0, w, w, w);
    dc.DrawLine(w, 0, w, w);
    dc.DrawLine(w, H - w, w, H);
    dc.DrawLine(W - w, w, W, w);
    dc.SetPen(grey);
    dc.DrawLine(0, w - 1, W, w - 1);
    dc.DrawLine(0, H - 1, W, H - 1);
    dc.DrawLine(w - 1, 0, w - 1, H);
    dc.DrawLine(W - 1, 0, W - 1, H);
    dc.DrawLine(0, H - w - 1, w, H - w - 1);
    dc.DrawLine(W - w - 1, 0, W - w - 1, w);
    dc.DrawLine(W - w, H - w - 1, W, H - w - 1);
    dc.DrawLine(W - w - 1, H - w, W - w - 1, H);

    dc.SetFont(font);
    dc.SetTextForeground(wxSystemSettings::GetColour(wxSYS_COLOUR_BTNTEXT));
    dc.SetBackgroundMode(wxBRUSHSTYLE_TRANSPARENT);

    // The other coordinate is passed as 0 because a pixel column depends on x alone, and a row on
    // y alone.
    auto xPixel = [&](double x) { return context.WorldToDevice(CPoint3D(x, 0, 0)).x; };
    auto yPixel = [&](double y) { return context.WorldToDevice(CPoint3D(0, y, 0)).y; };
    auto tickX = [&](int p, double value, bool major) {
        const int top0 = major ? 0 : h;
        const int bottom0 = major ? H : H - h;
        // Grey one pixel before the position, then white on it: the pair looks like a groove.
        for (int pass = 0; pass < 2; ++pass) {
            const int q = pass == 0 ? p - 1 : p;
            dc.SetPen(pass == 0 ? grey : white);
            dc.DrawLine(q, top0, q, w);
            dc.DrawLine(q, bottom0, q, H - w);
        }
        if (major && style.bLabels) {
            // The text's bottom sits at H − 1, its left at p + 1.
            const wxString label = TickLabel(value);
            dc.DrawText(label, p + 1, H - 1 - dc.GetTextExtent(label).y);
        }
    };
    auto tickY = [&](int p, double value, bool major) {
        const int left0 = major ? 0 : h;
        const int right0 = major ? W : W - h;
        for (int pass = 0; pass < 2; ++pass) {
            const int q = pass == 0 ? p - 1 : p;
            dc.SetPen(pass == 0 ? grey : white);
            dc.DrawLine(left0, q, w, q);
            dc.DrawLine(right0, q, W - w, q);
        }
        if (major && style.bLabels) {
            const wxString label = TickLabel(value);
            dc.DrawText(label, 0, p - 2 - dc.GetTextExtent(label).y);
        }
    };

    for (int direction : {+1, -1}) {
        const auto values = RunFromOrigin(style.dTickStep, direction, xPixel, [&](int px) {
            return direction > 0 ? px <= W - w : px >= w;
        });
        for (size_t i = 0; i < values.size(); ++i)
            tickX(xPixel(values[i]), values[i], IsMajor(i));
    }
    // Device y grows downward and world y upward, so the negative run heads for the bottom band
    // and is tested against H − w.
    for (int direction : {-1, +1}) {
        const auto values = RunFromOrigin(style.dTickStep, direction, yPixel, [&](int py) {
            return direction < 0 ? py <= H - w : py >= w;
        });
        for (size_t i = 0; i < values.size(); ++i)
            tickY(yPixel(values[i]), values[i], IsMajor(i));
    }

    if (style.bOnPage) {
        // Filled pixels, over the major ticks' ends: a printer centres a
        // line on its coordinate, and half of a line along the picture's
        // edge would fall outside the page's clip.
        dc.SetPen(*wxTRANSPARENT_PEN);
        dc.SetBrush(wxBrush(grey.GetColour()));
        dc.DrawRectangle(0, 0, W, 1);
        dc.DrawRectangle(0, 0, 1, H);
    }
}

void DrawGrid(wxDC& dc, const CDrawContext& context, const wxSize& client, int margin, double gridX,
              double gridY, const wxPen& pen, int cross)
{
    CCrispDrawing crisp(dc);
    const int W = client.x, H = client.y, m = margin;
    dc.SetPen(pen);
    auto xPixel = [&](double x) { return context.WorldToDevice(CPoint3D(x, 0, 0)).x; };
    auto yPixel = [&](double y) { return context.WorldToDevice(CPoint3D(0, y, 0)).y; };
    std::vector<double> columns = RunFromOrigin(gridX, +1, xPixel, [&](int px) { return px <= W - m; });
    std::vector<double> left = RunFromOrigin(gridX, -1, xPixel, [&](int px) { return px >= m; });
    // Both runs begin with the origin's column; the second copy is left out. An empty run must be
    // caught first, since begin() + 1 would pass its end.
    if (!left.empty())
        columns.insert(columns.end(), left.begin() + 1, left.end());
    std::vector<double> rows = RunFromOrigin(gridY, -1, yPixel, [&](int py) { return py <= H - m; });
    std::vector<double> up = RunFromOrigin(gridY, +1, yPixel, [&](int py) { return py >= m; });
    for (double x : columns) {
        for (const std::vector<double>* run : std::initializer_list<const std::vector<double>*>{&rows, &up}) {
            for (double y : *run) {
                const wxPoint p = context.WorldToDevice(CPoint3D(x, y, 0));
                dc.DrawLine(p.x - cross, p.y, p.x + cross, p.y);
                dc.DrawLine(p.x, p.y - cross, p.x, p.y + cross);
            }
        }
    }
}

void DrawAxes(wxDC& dc, const CDrawContext& context, const wxPen& pen)
{
    CCrispDrawing crisp(dc);
    const wxPoint o = context.WorldToDevice(CPoint3D(0, 0, 0));
    const int b = o.x, a = o.y;
    // The shaft is 10 pixels thick and the tip lies 35 from the origin: with the origin at (100,
    // 200) the x arrow ends at (135, 195) and the y arrow at (105, 165). DrawPolygon closes the
    // outline itself.
    const wxPoint xArrow[] = {{b, a}, {b + 25, a}, {b + 25, a + 5}, {b + 35, a - 5},
                              {b + 25, a - 15}, {b + 25, a - 10}, {b, a - 10}};
    const wxPoint yArrow[] = {{b, a}, {b, a - 25}, {b - 5, a - 25}, {b + 5, a - 35},
                              {b + 15, a - 25}, {b + 10, a - 25}, {b + 10, a}};
    dc.SetPen(pen);
    dc.SetBrush(*wxTRANSPARENT_BRUSH);
    dc.DrawPolygon(7, xArrow);
    dc.DrawPolygon(7, yArrow);
}
