// CMatrix4: 4 x 4 transform of the drawing kit, 16 doubles row after row;
// element (i, j), i and j from 1 to 4, at position (i - 1) * 4 + (j - 1).
// A new matrix is the identity.
#pragma once

#include "Point3D.h"

class CMatrix4 {
public:
    CMatrix4();
    CMatrix4(const CMatrix4&) = default;
    CMatrix4& operator=(const CMatrix4&) = default;

    // Element (i, j), both from 1 to 4; not checked.
    double& Element(int i, int j) { return m[(i - 1) * 4 + (j - 1)]; }
    double Element(int i, int j) const { return m[(i - 1) * 4 + (j - 1)]; }

    // M · (x, y, z, w) of p; the first three components form the new point
    // (w = 1.0). The fourth component is dropped, without a division by it.
    CPoint3D TransformPoint(const CPoint3D& p) const;

    CMatrix4 operator*(const CMatrix4& b) const;
    CMatrix4 Transpose() const;
    CMatrix4 operator+(const CMatrix4& b) const;
    CMatrix4 operator-(const CMatrix4& b) const;
    CMatrix4& operator+=(const CMatrix4& b);
    CMatrix4& operator-=(const CMatrix4& b);
    CMatrix4& operator*=(double s);
    CMatrix4& operator/=(double s);

    double m[16];
};
