/*
 * Draws, snaps to and intersects a vertical guide, for which the x of ptWorld[0] is the only
 * coordinate that counts. Intersect chooses a helper by the other shape's type; the hint selects
 * between two circle crossings, supplies the y when the lines coincide, and comes back unchanged
 * when nothing meets. The device ends in ptDevice are scratch values that Draw and GetRegion each
 * set anew.
 */
#include "LineVert.h"

#include "Circle.h"
#include "LineHorz.h"

#include <wx/dc.h>
#include <wx/region.h>
#include <wx/window.h>

#include <cmath>

CLineVert::CLineVert(const CAuxGeometry& other)
{
    CopyFrom(other, 1);
}

CLineVert::CLineVert(const CLineVert& other) : CAuxGeometry()
{
    CopyFrom(other, 1);
}

bool CLineVert::Draw(wxDC& dc, wxWindow* wnd, CDrawContext& context)
{
    wxPen old = dc.GetPen();
    dc.SetPen(GuidePen());
    bool drawn = false;
    // An incomplete guide has no position to draw at, so the result is false and only the pen is
    // touched.
    if (bComplete) {
        int x = context.WorldToDevice(ptWorld[0]).x;
        int height = wnd ? wnd->GetClientSize().y : context.rcDevice.bottom;
        ptDevice[0] = wxPoint(x, 0);
        ptDevice[1] = wxPoint(x, height);
        dc.DrawLine(ptDevice[0], ptDevice[1]);
        drawn = true;
    }
    dc.SetPen(old.IsOk() ? old : wxNullPen);
    return drawn;
}

bool CLineVert::GetRegion(wxRegion& region, CDrawContext& context)
{
    int x = context.WorldToDevice(ptWorld[0]).x;
    const CDeviceRect& rc = context.rcDevice;
    ptDevice[0] = wxPoint(x, rc.top);
    ptDevice[1] = wxPoint(x, rc.bottom);
    // With x = 50 the 20 columns are 40 to 59.
    region = wxRegion(x - 10, rc.top, 20, rc.Height());
    return true;
}

CPoint3D CLineVert::SnapPoint(const CPoint3D& p) const
{
    return CPoint3D(ptWorld[0].x, p.y, 0);
}

CPoint3D CLineVert::IntersectLine(const CAuxGeometry& line, const CPoint3D& hint) const
{
    const double x = ptWorld[0].x;
    CPoint3D q0 = line.GetPoint(0), q1 = line.GetPoint(1);
    // A line that is itself vertical would divide by zero here. It either coincides with this one,
    // and the hint is moved onto it, or never meets it.
    if (q0.x != q1.x)
        return CPoint3D(x, q0.y + (x - q0.x) * (q1.y - q0.y) / (q1.x - q0.x), 0);
    return q0.x == x ? SnapPoint(hint) : hint;
}

CPoint3D CLineVert::IntersectCircle(const CCircle& circle, const CPoint3D& hint) const
{
    const double x = ptWorld[0].x;
    CPoint3D c = circle.GetPoint(0);
    double r = circle.dRadius;
    // When x just touches the circle this is 0 and both candidates are the same point. Radius 13
    // around the origin and x = 5 give 144, so y is 12 or -12.
    double v = r * r - (x - c.x) * (x - c.x);
    if (v < 0)
        return hint;
    double s = std::sqrt(v);
    return NearerToHint(CPoint3D(x, c.y + s, 0), CPoint3D(x, c.y - s, 0), hint);
}

// A vertical and a horizontal line have exactly one crossing, so the hint is not needed.
// CLineHorz::Intersect relies on this method too.
CPoint3D CLineVert::IntersectHorz(const CLineHorz& horz, const CPoint3D&) const
{
    return CPoint3D(ptWorld[0].x, horz.GetPoint(0).y, 0);
}

CPoint3D CLineVert::IntersectVert(const CLineVert& other, const CPoint3D& hint) const
{
    return other.ptWorld[0].x == ptWorld[0].x ? SnapPoint(hint) : hint;
}

CPoint3D CLineVert::Intersect(const CAuxGeometry& other, const CPoint3D& hint) const
{
    // The casts below depend on GetType naming the real class of other.
    switch (other.GetType()) {
    case AUX_LINE: return IntersectLine(other, hint);
    case AUX_CIRCLE: return IntersectCircle(static_cast<const CCircle&>(other), hint);
    case AUX_LINE_HORZ: return IntersectHorz(static_cast<const CLineHorz&>(other), hint);
    case AUX_LINE_VERT: return IntersectVert(static_cast<const CLineVert&>(other), hint);
    }
    return hint;
}
