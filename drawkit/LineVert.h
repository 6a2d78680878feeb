// CLineVert: vertical construction line x = P0.x through one picked point.
#pragma once

#include "AuxGeometry.h"

class CCircle;
class CLineHorz;

class CLineVert : public CAuxGeometry {
public:
    CLineVert() = default;
    explicit CLineVert(const CAuxGeometry& other);
    CLineVert(const CLineVert& other);

    // Across the window's client area.
    bool Draw(wxDC& dc, wxWindow* wnd, CDrawContext& context) override;
    bool DrawTracking(wxDC&, int, int, CDrawContext&) override { return true; }
    // A band from 10 pixels left to 10 right of the line, top to bottom of rcDevice.
    bool GetRegion(wxRegion& region, CDrawContext& context) override;
    int GetType() const override { return AUX_LINE_VERT; }
    CPoint3D SnapPoint(const CPoint3D& p) const override;
    CPoint3D Intersect(const CAuxGeometry& other, const CPoint3D& hint) const override;

    CPoint3D IntersectLine(const CAuxGeometry& line, const CPoint3D& hint) const;
    CPoint3D IntersectCircle(const CCircle& circle, const CPoint3D& hint) const;
    CPoint3D IntersectHorz(const CLineHorz& horz, const CPoint3D& hint) const;
    CPoint3D IntersectVert(const CLineVert& other, const CPoint3D& hint) const;

protected:
    int PointsNeeded() const override { return 1; }
};
