#include "Matrix4.h"

CMatrix4::CMatrix4() : m{1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1} {}

CPoint3D CMatrix4::TransformPoint(const CPoint3D& p) const
{
    const double v[4] = {p.x, p.y, p.z, p.w};
    double r[3];
    for (int i = 0; i < 3; ++i)
        r[i] = m[i * 4] * v[0] + m[i * 4 + 1] * v[1] + m[i * 4 + 2] * v[2] + m[i * 4 + 3] * v[3];
    return CPoint3D(r[0], r[1], r[2]);
}

CMatrix4 CMatrix4::operator*(const CMatrix4& b) const
{
    CMatrix4 c;
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 4; ++j) {
            double sum = 0.0;
            for (int k = 0; k < 4; ++k)
                sum += m[i * 4 + k] * b.m[k * 4 + j];
            c.m[i * 4 + j] = sum;
        }
    return c;
}

CMatrix4 CMatrix4::Transpose() const
{
    CMatrix4 t;
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 4; ++j)
            t.m[i * 4 + j] = m[j * 4 + i];
    return t;
}

CMatrix4 CMatrix4::operator+(const CMatrix4& b) const
{
    CMatrix4 c(*this);
    return c += b;
}

CMatrix4 CMatrix4::operator-(const CMatrix4& b) const
{
    CMatrix4 c(*this);
    return c -= b;
}

CMatrix4& CMatrix4::operator+=(const CMatrix4& b)
{
    for (int k = 0; k < 16; ++k)
        m[k] += b.m[k];
    return *this;
}

CMatrix4& CMatrix4::operator-=(const CMatrix4& b)
{
    for (int k = 0; k < 16; ++k)
        m[k] -= b.m[k];
    return *this;
}

CMatrix4& CMatrix4::operator*=(double s)
{
    for (double& v : m)
        v *= s;
    return *this;
}

CMatrix4& CMatrix4::operator/=(double s)
{
    for (double& v : m)
        v /= s;
    return *this;
}
