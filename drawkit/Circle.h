// CCircle: construction circle given by its centre P0 and a point P1 on it.
#pragma once

#include "AuxGeometry.h"

class CCircle : public CAuxGeometry {
public:
    CCircle() = default;
    explicit CCircle(const CAuxGeometry& other);
    CCircle(const CCircle& other);

    CAuxGeometry& AddPoint(const wxPoint& device, const CPoint3D& world) override;
    bool Draw(wxDC& dc, wxWindow* wnd, CDrawContext& context) override;
    bool DrawTracking(wxDC& dc, int x, int y, CDrawContext& context) override;
    // A ring 10 pixels wide on each side of the circle.
    bool GetRegion(wxRegion& region, CDrawContext& context) override;
    int GetType() const override { return AUX_CIRCLE; }
    CPoint3D SnapPoint(const CPoint3D& p) const override;
    CPoint3D Intersect(const CAuxGeometry& other, const CPoint3D& hint) const override;

    CPoint3D IntersectLine(const CAuxGeometry& line, const CPoint3D& hint) const;
    CPoint3D IntersectCircle(const CCircle& other, const CPoint3D& hint) const;

    double dRadius = 0.0; // world units; set with the second point

protected:
    int PointsNeeded() const override { return 2; }

private:
    // Device radius of a world radius about the centre.
    int DeviceRadius(CDrawContext& context, double worldRadius) const;
};
