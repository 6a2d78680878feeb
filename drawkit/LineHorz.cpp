/*
 * Draws, snaps to and intersects a horizontal guide, for which the y of ptWorld[0] is the only
 * coordinate that counts. Intersect picks a helper by the other shape's type, and a helper that
 * finds no crossing gives back the caller's hint unchanged. Draw and GetRegion both overwrite
 * ptDevice, so it holds the ends set by whichever ran last.
 */
#include "LineHorz.h"

#include "Circle.h"
#include "LineVert.h"

#include <wx/dc.h>
#include <wx/region.h>
#include <wx/window.h>

#include <cmath>

CLineHorz::CLineHorz(const CAuxGeometry& other)
{
    CopyFrom(other, 1);
}

CLineHorz::CLineHorz(const CLineHorz& other) : CAuxGeometry()
{
    CopyFrom(other, 1);
}

bool CLineHorz::Draw(wxDC& dc, wxWindow* wnd, CDrawContext& context)
{
    wxPen old = dc.GetPen();
    dc.SetPen(GuidePen());
    bool drawn = false;
    if (bComplete) {
        int y = context.WorldToDevice(ptWorld[0]).y;
        // Without a window the line runs to the right edge of rcDevice instead.
        int width = wnd ? wnd->GetClientSize().x : context.rcDevice.right;
        ptDevice[0] = wxPoint(0, y);
        ptDevice[1] = wxPoint(width, y);
        dc.DrawLine(ptDevice[0], ptDevice[1]);
        drawn = true;
    }
    // wxNullPen makes the DC go back to its original pen when there was no valid one to restore.
    dc.SetPen(old.IsOk() ? old : wxNullPen);
    return drawn;
}

bool CLineHorz::GetRegion(wxRegion& region, CDrawContext& context)
{
    int y = context.WorldToDevice(ptWorld[0]).y;
    const CDeviceRect& rc = context.rcDevice;
    ptDevice[0] = wxPoint(rc.left, y);
    ptDevice[1] = wxPoint(rc.right, y);
    // With y = 100 the 20 rows are 90 to 109.
    region = wxRegion(rc.left, y - 10, rc.Width(), 20);
    return true;
}

CPoint3D CLineHorz::SnapPoint(const CPoint3D& p) const
{
    return CPoint3D(p.x, ptWorld[0].y, 0);
}

CPoint3D CLineHorz::IntersectLine(const CAuxGeometry& line, const CPoint3D& hint) const
{
    const double y = ptWorld[0].y;
    CPoint3D q0 = line.GetPoint(0), q1 = line.GetPoint(1);
    // Unequal heights keep the divisor from being zero. The other line counts as endless: from
    // (0,0) to (4,2) with y = 5, x is 0 + 5 * 4 / 2 = 10, beyond its second point.
    if (q0.y != q1.y)
        return CPoint3D(q0.x + (y - q0.y) * (q1.x - q0.x) / (q1.y - q0.y), y, 0);
    return q0.y == y ? SnapPoint(hint) : hint;
}

CPoint3D CLineHorz::IntersectCircle(const CCircle& circle, const CPoint3D& hint) const
{
    const double y = ptWorld[0].y;
    CPoint3D c = circle.GetPoint(0);
    double r = circle.dRadius;
    // Square of half the chord, negative when the line misses the circle. Radius 5 around the
    // origin and y = 3 give 16, so the candidates are x = 4 and x = -4.
    double v = r * r - (y - c.y) * (y - c.y);
    if (v < 0)
        return hint;
    double s = std::sqrt(v);
    return NearerToHint(CPoint3D(c.x + s, y, 0), CPoint3D(c.x - s, y, 0), hint);
}

CPoint3D CLineHorz::IntersectHorz(const CLineHorz& other, const CPoint3D& hint) const
{
    return other.ptWorld[0].y == ptWorld[0].y ? SnapPoint(hint) : hint;
}

CPoint3D CLineHorz::Intersect(const CAuxGeometry& other, const CPoint3D& hint) const
{
    switch (other.GetType()) {
    case AUX_LINE: return IntersectLine(other, hint);
    case AUX_CIRCLE: return IntersectCircle(static_cast<const CCircle&>(other), hint);
    case AUX_LINE_HORZ: return IntersectHorz(static_cast<const CLineHorz&>(other), hint);
    case AUX_LINE_VERT: return static_cast<const CLineVert&>(other).IntersectHorz(*this, hint);
    }
    return hint;
}
