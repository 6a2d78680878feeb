// CLineHorz: horizontal construction line y = P0.y through one picked point.
#pragma once

#include "AuxGeometry.h"

class CCircle;

class CLineHorz : public CAuxGeometry {
public:
    CLineHorz() = default;
    explicit CLineHorz(const CAuxGeometry& other);
    CLineHorz(const CLineHorz& other);

    // Across the window's client area.
    bool Draw(wxDC& dc, wxWindow* wnd, CDrawContext& context) override;
    bool DrawTracking(wxDC&, int, int, CDrawContext&) override { return true; }
    // A band from 10 pixels above to 10 below the line across rcDevice.
    bool GetRegion(wxRegion& region, CDrawContext& context) override;
    int GetType() const override { return AUX_LINE_HORZ; }
    CPoint3D SnapPoint(const CPoint3D& p) const override;
    CPoint3D Intersect(const CAuxGeometry& other, const CPoint3D& hint) const override;

    CPoint3D IntersectLine(const CAuxGeometry& line, const CPoint3D& hint) const;
    CPoint3D IntersectCircle(const CCircle& circle, const CPoint3D& hint) const;
    CPoint3D IntersectHorz(const CLineHorz& other, const CPoint3D& hint) const;

protected:
    int PointsNeeded() const override { return 1; }
};
