/*
 * Keeps a line through two world points and draws, picks, snaps and intersects it. While the
 * second point is being chosen, DrawTracking moves an inverted segment that starts at ptDevice[0];
 * once the line is complete, Draw maps both world points afresh. GetRegion and DrawSelected share
 * the corners from RegionCorners. SnapPoint and IntersectLine work on the endless line in x and y,
 * not just the part between the points.
 */
#include "Line.h"

#include "Circle.h"
#include "InvertDraw.h"
#include "LineHorz.h"
#include "LineVert.h"

#include <wx/dc.h>
#include <wx/region.h>

CLine::CLine(const CAuxGeometry& other)
{
    CopyFrom(other, 2);
}

CLine::CLine(const CLine& other) : CAuxGeometry()
{
    CopyFrom(other, 2);
}

bool CLine::Draw(wxDC& dc, wxWindow*, CDrawContext& context)
{
    wxPen old = dc.GetPen();
    dc.SetPen(GuidePen());
    bool drawn = false;
    if (bComplete) {
        ptDevice[0] = context.WorldToDevice(ptWorld[0]);
        ptDevice[1] = context.WorldToDevice(ptWorld[1]);
        dc.DrawLine(ptDevice[0], ptDevice[1]);
        drawn = true;
    }
    dc.SetPen(old.IsOk() ? old : wxNullPen);
    return drawn;
}

bool CLine::DrawTracking(wxDC& dc, int x, int y, CDrawContext&)
{
    if (bComplete || nPointCount == 0)
        return false;
    // A ptTrack of (-1, -1) means no segment is on the screen yet. Otherwise the last one is
    // inverted again, which removes it, so ptTrack and ptDevice[0] must still hold the points it
    // was drawn with.
    if (ptTrack != wxPoint(-1, -1))
        InvertLine(dc, ptDevice[0], ptTrack);
    InvertLine(dc, ptDevice[0], wxPoint(x, y));
    ptTrack = wxPoint(x, y);
    return true;
}

bool CLine::RegionCorners(CDrawContext& context, wxPoint corners[4])
{
    // n lies across the line in the xy plane: for (0, 0) to (10, 0) it becomes (0, 1, 0). Points
    // equal in x and y give no direction, so the length is tested before Normalize.
    CPoint3D n = (ptWorld[0] - ptWorld[1]).Cross(CPoint3D(0, 0, 1));
    double a = 0.5 * 1.1 * context.PixelsToWorld(20);
    if (a == 0 || n.Length() == 0)
        return false;
    n.Normalize();
    ptDevice[0] = context.WorldToDevice(ptWorld[0]);
    ptDevice[1] = context.WorldToDevice(ptWorld[1]);
    // The corners go round the band in order; swapping two neighbours would make the region's
    // polygon cross itself.
    corners[0] = context.WorldToDevice(ptWorld[0] - n * a);
    corners[1] = context.WorldToDevice(ptWorld[0] + n * a);
    corners[2] = context.WorldToDevice(ptWorld[1] + n * a);
    corners[3] = context.WorldToDevice(ptWorld[1] - n * a);
    return true;
}

bool CLine::GetRegion(wxRegion& region, CDrawContext& context)
{
    wxPoint corners[4];
    if (!RegionCorners(context, corners))
        return false;
    region = wxRegion(4, corners, wxODDEVEN_RULE);
    return true;
}

bool CLine::DrawSelected(wxDC& dc, wxWindow*, CDrawContext& context)
{
    wxPoint corners[4];
    if (!RegionCorners(context, corners))
        return false;
    wxPen oldPen = dc.GetPen();
    wxBrush oldBrush = dc.GetBrush();
    dc.SetPen(wxPen(wxColour(0, 0, 255)));
    dc.SetBrush(wxBrush(wxColour(0, 0, 255)));
    for (const wxPoint& c : corners)
        dc.DrawRectangle(c.x - 4, c.y - 4, 8, 8);
    dc.SetPen(oldPen.IsOk() ? oldPen : wxNullPen);
    dc.SetBrush(oldBrush.IsOk() ? oldBrush : wxNullBrush);
    return true;
}

CPoint3D CLine::SnapPoint(const CPoint3D& p) const
{
    const CPoint3D& p0 = ptWorld[0];
    const CPoint3D& p1 = ptWorld[1];
    // These two cases keep the divisions below from dividing by zero. For P0 (0, 0), P1 (4, 2) and
    // p (2, 3), the point straight across is at x = 6, its mean with 2 is 4, and the result is (4,
    // 2).
    if (p0.x == p1.x)
        return CPoint3D(p0.x, p.y, 0);
    if (p0.y == p1.y)
        return CPoint3D(p.x, p0.y, 0);
    // Midway between the points of the line straight across from p
    // horizontally and vertically.
    double x = ((p0.x + p.x) + (p.y - p0.y) * (p1.x - p0.x) / (p1.y - p0.y)) / 2;
    double y = p0.y + (p1.y - p0.y) / (p1.x - p0.x) * (x - p0.x);
    return CPoint3D(x, y, 0);
}

CPoint3D CLine::IntersectLine(const CAuxGeometry& other, const CPoint3D& hint) const
{
    const CPoint3D &p0 = ptWorld[0], &p1 = ptWorld[1];
    CPoint3D q0 = other.GetPoint(0), q1 = other.GetPoint(1);
    double l = (p1.y - p0.y) * (q1.x - q0.x) - (p1.x - p0.x) * (q1.y - q0.y);
    // l is zero when the lines are parallel or either pair of points coincides. Past this test at
    // most one line is vertical, so each slope below has a divisor other than zero.
    if (l == 0)
        return hint;
    bool thisVertical = p1.x == p0.x, otherVertical = q1.x == q0.x;
    if (thisVertical) {
        double m2 = (q1.y - q0.y) / (q1.x - q0.x);
        return CPoint3D(p0.x, q0.y + m2 * (p0.x - q0.x), 0);
    }
    double m1 = (p1.y - p0.y) / (p1.x - p0.x);
    if (otherVertical)
        return CPoint3D(q0.x, p0.y + m1 * (q0.x - p0.x), 0);
    double m2 = (q1.y - q0.y) / (q1.x - q0.x);
    double x = (m1 * p0.x - m2 * q0.x + q0.y - p0.y) / (m1 - m2);
    return CPoint3D(x, m1 * (x - p0.x) + p0.y, 0);
}

CPoint3D CLine::Intersect(const CAuxGeometry& other, const CPoint3D& hint) const
{
    // For the other kinds, the other shape does the work with this line as its argument; the casts
    // rely on GetType matching the class. An unknown type gives hint back.
    switch (other.GetType()) {
    case AUX_LINE: return IntersectLine(other, hint);
    case AUX_CIRCLE: return static_cast<const CCircle&>(other).IntersectLine(*this, hint);
    case AUX_LINE_HORZ: return static_cast<const CLineHorz&>(other).IntersectLine(*this, hint);
    case AUX_LINE_VERT: return static_cast<const CLineVert&>(other).IntersectLine(*this, hint);
    }
    return hint;
}
