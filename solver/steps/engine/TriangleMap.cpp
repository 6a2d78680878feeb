#include "TriangleMap.h"

#include <cmath>

void CTriangleMap::Set(double x1, double y1, double x2, double y2, double x3, double y3)
{
    a1 = x2 * y3 - x3 * y2;
    a2 = x3 * y1 - x1 * y3;
    b1 = y2 - y3;
    b2 = y3 - y1;
    c1 = x3 - x2;
    c2 = x1 - x3;
    // Half the cross product (P2 - P1) x (P1 - P3).
    A = 0.5 * std::fabs((x2 - x1) * (y1 - y3) - (y2 - y1) * (x1 - x3));
}

bool CTriangleMap::ToLocal(double x, double y, double& xi, double& eta) const
{
    if (A == 0.0)
        return false;
    const double l2 = (a2 + b2 * x + c2 * y) / (2.0 * A);
    eta = 1.0 - l2 - (a1 + b1 * x + c1 * y) / (2.0 * A);
    xi = l2;
    return true;
}

bool CTriangleMap::ToGlobal(double xi, double eta, double& x, double& y) const
{
    const double d = b1 * c2 - b2 * c1;
    if (A == 0.0 || d == 0.0)
        return false;
    const double r1 = 2.0 * A * (1.0 - xi - eta) - a1;
    const double r2 = 2.0 * A * xi - a2;
    x = (r1 * c2 - r2 * c1) / d;
    y = (b1 * r2 - b2 * r1) / d;
    return true;
}
