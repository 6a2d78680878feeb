/*
 * Computes the coefficients of a triangle's area coordinates once and uses them in both
 * directions, from world point to coordinates and back. The free functions translate between area
 * and reference coordinates; for quadrilaterals they first choose a triangle by the side of the
 * diagonal.
 */
#include "TriangleMap.h"

#include <cmath>

CTriangleMap::CTriangleMap(const CPoint3D& p1, const CPoint3D& p2, const CPoint3D& p3)
{
    a1 = p2.x * p3.y - p3.x * p2.y;
    a2 = p3.x * p1.y - p1.x * p3.y;
    b1 = p2.y - p3.y;
    b2 = p3.y - p1.y;
    c1 = p3.x - p2.x;
    c2 = p1.x - p3.x;
    const double cross = (p2.x - p1.x) * (p1.y - p3.y) - (p2.y - p1.y) * (p1.x - p3.x);
    // The area loses its sign but the coefficients keep theirs, so the corners must run
    // counter-clockwise for L1 to be 1 at the first corner.
    A = std::fabs(cross) / 2.0;
}

void CTriangleMap::AreaCoords(double x, double y, double& L1, double& L2, double& L3) const
{
    L1 = (a1 + b1 * x + c1 * y) / (2.0 * A);
    L2 = (a2 + b2 * x + c2 * y) / (2.0 * A);
    L3 = 1.0 - L1 - L2;
}

CPoint3D CTriangleMap::PointAt(double L1, double L2) const
{
    // b1 x + c1 y = 2A L1 - a1 and b2 x + c2 y = 2A L2 - a2, by Cramer's rule.
    const double r1 = 2.0 * A * L1 - a1;
    const double r2 = 2.0 * A * L2 - a2;
    const double det = c2 * b1 - c1 * b2;
    return CPoint3D((r1 * c2 - c1 * r2) / det, (b1 * r2 - r1 * b2) / det, 0.0);
}

CPoint3D TriangleLocalToGlobal(const CTriangleMap& map, const CPoint3D& local)
{
    return map.PointAt(1.0 - local.x - local.y, local.x);
}

CPoint3D TriangleGlobalToLocal(const CTriangleMap& map, const CPoint3D& world)
{
    double L1, L2, L3;
    map.AreaCoords(world.x, world.y, L1, L2, L3);
    return CPoint3D(L2, L3, 0.0);
}

CPoint3D QuadLocalToGlobal(const CTriangleMap& first, const CTriangleMap& second, const CPoint3D& local)
{
    const double a = (local.x + 1.0) / 2.0;
    const double b = (local.y + 1.0) / 2.0;
    // Local (0.5, -0.5) gives a = 0.75 and b = 0.25, so the first triangle is used with L1 = 0.25
    // and L2 = 0.5.
    if (a - b >= 0.0)
        return first.PointAt(1.0 - a, a - b);
    return second.PointAt(a, b - a);
}

CPoint3D QuadGlobalToLocal(const CTriangleMap& first, const CTriangleMap& second, const CPoint3D& world)
{
    double L1, L2, L3;
    first.AreaCoords(world.x, world.y, L1, L2, L3);
    // L2 is zero on the diagonal and negative beyond it, where the second triangle takes over.
    if (L2 >= 0.0)
        return CPoint3D(2.0 * (L2 + L3) - 1.0, 2.0 * L3 - 1.0, 0.0);
    second.AreaCoords(world.x, world.y, L1, L2, L3);
    return CPoint3D(2.0 * L1 - 1.0, 2.0 * (1.0 - L3) - 1.0, 0.0);
}
