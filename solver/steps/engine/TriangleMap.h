// CTriangleMap: area coordinates over the triangle of three corner points,
// so that the step dialogs' read-outs can go from a point of the element to
// the reference triangle and back: L1 = (a1 + b1 x + c1 y) / 2A,
// L2 = (a2 + b2 x + c2 y) / 2A, L3 = 1 - L1 - L2. The reference point of
// (x, y) is (a, b) = (L2, L3).
#pragma once

class CTriangleMap {
public:
    CTriangleMap() = default;
    // Corners P1, P2, P3 in world coordinates.
    CTriangleMap(double x1, double y1, double x2, double y2, double x3, double y3);

    // False for a triangle without area (the maps then answer 0).
    bool IsValid() const { return A > 0.0; }
    void ToReference(double x, double y, double& a, double& b) const;
    void ToWorld(double a, double b, double& x, double& y) const;

    double a1 = 0, a2 = 0, b1 = 0, b2 = 0, c1 = 0, c2 = 0;
    double A = 0;  // area
};
