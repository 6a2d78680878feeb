// CTriangleMap: area coordinates over a triangle of three world points, and
// the maps between an element's reference coordinates and the world that
// the step dialogs use for their mouse read-outs and cross-hairs.
//
// Triangles map exactly. Quadrilaterals are mapped piecewise linearly over
// the two triangles on either side of the diagonal from the first corner to
// the third (exact on parallelograms only). Nothing is clamped: points
// outside the element give extrapolated coordinates.
#pragma once

#include "Point3D.h"

class CTriangleMap {
public:
    CTriangleMap() = default;
    CTriangleMap(const CPoint3D& p1, const CPoint3D& p2, const CPoint3D& p3);

    // Area coordinates of world point (x, y); L3 = 1 - L1 - L2.
    void AreaCoords(double x, double y, double& L1, double& L2, double& L3) const;
    // The world point (z = 0) whose first two area coordinates are L1 and L2.
    CPoint3D PointAt(double L1, double L2) const;

    // a1 = x2 y3 - x3 y2, a2 = x3 y1 - x1 y3, b1 = y2 - y3, b2 = y3 - y1,
    // c1 = x3 - x2, c2 = x1 - x3, A = |(P2 - P1) x (P1 - P3)| / 2.
    double a1 = 0, a2 = 0, b1 = 0, b2 = 0, c1 = 0, c2 = 0, A = 0;
};

// Triangles: reference point (a, b) of the unit triangle <-> world point.
CPoint3D TriangleLocalToGlobal(const CTriangleMap& map, const CPoint3D& local);
CPoint3D TriangleGlobalToLocal(const CTriangleMap& map, const CPoint3D& world);

// Quadrilaterals: reference point (xi, eta) of [-1, 1]^2 <-> world point;
// first: the triangle of corners 1, 2, 3 (or 1, 3, 5 with mid-side nodes),
// second: that of corners 3, 4, 1 (or 5, 7, 1).
CPoint3D QuadLocalToGlobal(const CTriangleMap& first, const CTriangleMap& second, const CPoint3D& local);
CPoint3D QuadGlobalToLocal(const CTriangleMap& first, const CTriangleMap& second, const CPoint3D& world);
