// The area coordinates of a straight-sided triangle, as the step dialogs use
// them to carry a point between an element's picture in world coordinates
// and its reference triangle: L1 = (a1 + b1 x + c1 y) / 2A,
// L2 = (a2 + b2 x + c2 y) / 2A, L3 = 1 - L1 - L2, and the reference point
// (xi, eta) = (L2, L3).
#pragma once

struct CTriangleMap {
    double a1 = 0.0, a2 = 0.0, b1 = 0.0, b2 = 0.0, c1 = 0.0, c2 = 0.0;
    double A = 0.0;  // area, never negative

    // Corners in the element's (counter-clockwise) order.
    void Set(double x1, double y1, double x2, double y2, double x3, double y3);
    // False (and nothing written) for a triangle without area.
    bool ToLocal(double x, double y, double& xi, double& eta) const;
    bool ToGlobal(double xi, double eta, double& x, double& y) const;
};
