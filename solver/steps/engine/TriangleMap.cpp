#include "TriangleMap.h"

#include <cmath>

CTriangleMap::CTriangleMap(double x1, double y1, double x2, double y2, double x3, double y3)
    : a1(x2 * y3 - x3 * y2), a2(x3 * y1 - x1 * y3), b1(y2 - y3), b2(y3 - y1), c1(x3 - x2), c2(x1 - x3),
      A(std::fabs((x2 - x1) * (y3 - y1) - (y2 - y1) * (x3 - x1)) / 2.0)
{
}

void CTriangleMap::ToReference(double x, double y, double& a, double& b) const
{
    a = b = 0.0;
    if (!IsValid())
        return;
    const double l1 = (a1 + b1 * x + c1 * y) / (2.0 * A);
    const double l2 = (a2 + b2 * x + c2 * y) / (2.0 * A);
    a = l2;
    b = 1.0 - l1 - l2;
}

void CTriangleMap::ToWorld(double a, double b, double& x, double& y) const
{
    x = y = 0.0;
    const double m = b1 * c2 - b2 * c1;
    if (!IsValid() || m == 0.0)
        return;
    // L1 = 1 - a - b and L2 = a, solved for x and y.
    const double u = 2.0 * A * (1.0 - a - b) - a1;
    const double v = 2.0 * A * a - a2;
    x = (u * c2 - v * c1) / m;
    y = (v * b1 - u * b2) / m;
}
