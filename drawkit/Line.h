// CLine: construction line through two picked points P0, P1.
#pragma once

#include "AuxGeometry.h"

class CLine : public CAuxGeometry {
public:
    CLine() = default;
    explicit CLine(const CAuxGeometry& other);
    CLine(const CLine& other);

    bool Draw(wxDC& dc, wxWindow* wnd, CDrawContext& context) override;
    bool DrawTracking(wxDC& dc, int x, int y, CDrawContext& context) override;
    // Four 8-pixel blue squares at the corners of the pick region.
    bool DrawSelected(wxDC& dc, wxWindow* wnd, CDrawContext& context) override;
    // A band 1.1 × 20 pixels wide along the line between P0 and P1.
    bool GetRegion(wxRegion& region, CDrawContext& context) override;
    int GetType() const override { return AUX_LINE; }
    CPoint3D SnapPoint(const CPoint3D& p) const override;
    CPoint3D Intersect(const CAuxGeometry& other, const CPoint3D& hint) const override;

    // Intersection with the line through other's two points.
    CPoint3D IntersectLine(const CAuxGeometry& other, const CPoint3D& hint) const;

protected:
    int PointsNeeded() const override { return 2; }

private:
    // The four device corners of the pick region; false when it has no width.
    bool RegionCorners(CDrawContext& context, wxPoint corners[4]);
};
