/*
 * Builds a circle from its centre and a rim point, draws it, makes its pick ring, and finds snap
 * points and crossings. Drawing and picking measure the radius between the two world points and
 * convert it through the context, while snapping and intersecting use dRadius, which is set when
 * the second point completes the circle. Crossings come from a quadratic: the hint selects one of
 * two roots, and is returned unchanged when there is no real root.
 */
#include "Circle.h"

#include "InvertDraw.h"
#include "LineHorz.h"
#include "LineVert.h"

#include <wx/dc.h>
#include <wx/region.h>

#include <cmath>
#include <utility>
#include <vector>

namespace {

// A disc as a region: a polygon of 90 sides through device points on it.
wxRegion DiscRegion(const wxPoint& c, int r)
{
    std::vector<wxPoint> pts;
    for (int i = 0; i < 90; ++i) {
        double a = i * 2 * M_PI / 90;
        pts.emplace_back(c.x + static_cast<int>(std::lround(r * std::cos(a))),
                         c.y + static_cast<int>(std::lround(r * std::sin(a))));
    }
    return wxRegion(pts.size(), pts.data(), wxODDEVEN_RULE);
}

} // namespace

CCircle::CCircle(const CAuxGeometry& other)
{
    CopyFrom(other, 2);
    if (auto* c = dynamic_cast<const CCircle*>(&other))
        dRadius = c->dRadius;
}

CCircle::CCircle(const CCircle& other) : CAuxGeometry()
{
    CopyFrom(other, 2);
    dRadius = other.dRadius;
}

CAuxGeometry& CCircle::AddPoint(const wxPoint& device, const CPoint3D& world)
{
    CAuxGeometry::AddPoint(device, world);
    if (bComplete)
        dRadius = (ptWorld[1] - ptWorld[0]).Length();
    return *this;
}

// Maps the centre and a point worldRadius to its right and takes the difference in x. Each is cut
// to a whole pixel on its own, so the result can vary by a pixel with position. A negative radius
// gives zero or less, which GetRegion relies on.
int CCircle::DeviceRadius(CDrawContext& context, double worldRadius) const
{
    return context.WorldToDevice(ptWorld[0] + CPoint3D(worldRadius, 0, 0)).x -
           context.WorldToDevice(ptWorld[0]).x;
}

bool CCircle::Draw(wxDC& dc, wxWindow*, CDrawContext& context)
{
    wxPen old = dc.GetPen();
    dc.SetPen(GuidePen());
    bool drawn = false;
    if (bComplete) {
        // The mapping may have changed since the points were clicked, so their device positions
        // are refreshed from the world points.
        ptDevice[0] = context.WorldToDevice(ptWorld[0]);
        ptDevice[1] = context.WorldToDevice(ptWorld[1]);
        int r = DeviceRadius(context, (ptWorld[1] - ptWorld[0]).Length());
        wxBrush oldBrush = dc.GetBrush();
        dc.SetBrush(*wxTRANSPARENT_BRUSH);
        dc.DrawCircle(ptDevice[0], r);
        dc.SetBrush(oldBrush.IsOk() ? oldBrush : wxNullBrush);
        drawn = true;
    }
    dc.SetPen(old.IsOk() ? old : wxNullPen);
    return drawn;
}

bool CCircle::DrawTracking(wxDC& dc, int x, int y, CDrawContext& context)
{
    if (bComplete || nPointCount == 0)
        return false;
    ptWorld[0] = context.DeviceToWorld(ptDevice[0]);
    // Repeats the previous circle to erase it. Its radius has to be derived from ptTrack by the
    // same steps as when it was drawn, or other pixels would be touched.
    if (ptTrack != wxPoint(-1, -1)) {
        ptWorld[1] = context.DeviceToWorld(ptTrack);
        InvertCircle(dc, ptDevice[0], DeviceRadius(context, (ptWorld[1] - ptWorld[0]).Length()));
    }
    ptWorld[1] = context.DeviceToWorld(wxPoint(x, y));
    InvertCircle(dc, ptDevice[0], DeviceRadius(context, (ptWorld[1] - ptWorld[0]).Length()));
    ptTrack = wxPoint(x, y);
    return true;
}

bool CCircle::GetRegion(wxRegion& region, CDrawContext& context)
{
    double a = context.PixelsToWorld(10);
    if (a == 0)
        return false;
    ptDevice[0] = context.WorldToDevice(ptWorld[0]);
    ptDevice[1] = context.WorldToDevice(ptWorld[1]);
    double r = (ptWorld[1] - ptWorld[0]).Length();
    // With half a world unit per pixel, a = 5; a radius of 20 then gives outer 50 and inner 30
    // pixels around a circle of 40. A radius of 4 makes inner negative, and the whole disc is
    // pickable.
    int outer = DeviceRadius(context, r + a), inner = DeviceRadius(context, r - a);
    region = DiscRegion(ptDevice[0], outer);
    if (inner > 0)
        region.Subtract(DiscRegion(ptDevice[0], inner));
    return true;
}

CPoint3D CCircle::SnapPoint(const CPoint3D& p) const
{
    if (!bComplete)
        return p;
    const CPoint3D& c = ptWorld[0];
    const double r = dRadius;
    // The nearest rim point lies on the line through the centre and p. For centre (0,0), r = 5 and
    // p = (6,8): m = 4/3, dx = 3, and (3,4) wins over (-3,-4). A p straight above or below the
    // centre has no slope and is handled after this block.
    if (p.x != c.x) {
        double m = (c.y - p.y) / (c.x - p.x);
        double dx = r / std::sqrt(m * m + 1);
        CPoint3D plus(c.x + dx, m * dx + c.y, 0), minus(c.x - dx, -m * dx + c.y, 0);
        return (plus - p).Length() < (minus - p).Length() ? plus : minus;
    }
    CPoint3D up(c.x, c.y + r, 0), down(c.x, c.y - r, 0);
    return (up - p).Length() < (down - p).Length() ? up : down;
}

CPoint3D CCircle::IntersectLine(const CAuxGeometry& line, const CPoint3D& hint) const
{
    const CPoint3D& c = ptWorld[0];
    const double r = dRadius;
    CPoint3D q0 = line.GetPoint(0), q1 = line.GetPoint(1);
    if (q0.x == q1.x) {
        double v = r * r - (q0.x - c.x) * (q0.x - c.x);
        if (v < 0)
            return hint;
        double s = std::sqrt(v);
        return NearerToHint(CPoint3D(q0.x, c.y + s, 0), CPoint3D(q0.x, c.y - s, 0), hint);
    }
    double m = (q1.y - q0.y) / (q1.x - q0.x);
    double h = q0.y - m * q0.x;
    // Coefficients from putting y = m * x + h into the circle's equation; the line counts as
    // endless. For centre (0,0), r = 5 and the line y = 3: A = 1, B = 0, C = -16, D = 64, so x is
    // 4 or -4.
    double A = 1 + m * m, B = 2 * (m * (h - c.y) - c.x);
    double C = c.x * c.x + (h - c.y) * (h - c.y) - r * r;
    double D = B * B - 4 * A * C;
    if (D < 0)
        return hint;
    double x1 = (-B + std::sqrt(D)) / (2 * A), x2 = (-B - std::sqrt(D)) / (2 * A);
    return NearerToHint(CPoint3D(x1, q0.y + m * (x1 - q0.x), 0),
                        CPoint3D(x2, q0.y + m * (x2 - q0.x), 0), hint);
}

CPoint3D CCircle::IntersectCircle(const CCircle& other, const CPoint3D& hint) const
{
    CPoint3D c1 = ptWorld[0], c2 = other.ptWorld[0], h = hint;
    const double r1 = dRadius, r2 = other.dRadius;
    // Centres on one row: work with x and y exchanged so that the radical
    // line is never vertical.
    bool swapped = c1.y == c2.y;
    if (swapped) {
        std::swap(c1.x, c1.y);
        std::swap(c2.x, c2.y);
        std::swap(h.x, h.y);
    }
    if (c1.y == c2.y) // concentric
        return hint;
    // Subtracting the two circle equations leaves this line. Radii of 5 about (0,0) and (6,0) are
    // swapped to (0,0) and (0,6): u = 0, t = 36 / 12 = 3, x = 4 or -4, and swapping back gives
    // (3,4) or (3,-4).
    double u = -(c1.x - c2.x) / (c1.y - c2.y);
    double t = (r1 * r1 - r2 * r2 - (c1.x * c1.x - c2.x * c2.x) - (c1.y * c1.y - c2.y * c2.y)) /
               (-2 * (c1.y - c2.y));
    double A = u * u + 1, B = 2 * (u * t - c1.x - c1.y * u);
    double C = c1.x * c1.x + c1.y * c1.y + t * t - 2 * c1.y * t - r1 * r1;
    double D = B * B - 4 * A * C;
    if (D < 0)
        return hint;
    // Both crossing points lie on the radical line y = t + u·x.
    double x1 = (-B + std::sqrt(D)) / (2 * A), x2 = (-B - std::sqrt(D)) / (2 * A);
    CPoint3D best = NearerToHint(CPoint3D(x1, t + u * x1, 0), CPoint3D(x2, t + u * x2, 0), h);
    if (swapped)
        std::swap(best.x, best.y);
    return best;
}

CPoint3D CCircle::Intersect(const CAuxGeometry& other, const CPoint3D& hint) const
{
    // The casts rest on GetType alone, so a class that returns one of these codes must really be,
    // or derive from, the class cast to.
    switch (other.GetType()) {
    case AUX_LINE: return IntersectLine(other, hint);
    case AUX_CIRCLE: return IntersectCircle(static_cast<const CCircle&>(other), hint);
    case AUX_LINE_HORZ: return static_cast<const CLineHorz&>(other).IntersectCircle(*this, hint);
    case AUX_LINE_VERT: return static_cast<const CLineVert&>(other).IntersectCircle(*this, hint);
    }
    return hint;
}
