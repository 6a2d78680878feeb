#include "Point3D.h"

#include <cmath>

CPoint3D& CPoint3D::operator+=(const CPoint3D& p)
{
    x += p.x;
    y += p.y;
    z += p.z;
    return *this;
}

CPoint3D& CPoint3D::operator-=(const CPoint3D& p)
{
    x -= p.x;
    y -= p.y;
    z -= p.z;
    return *this;
}

CPoint3D& CPoint3D::operator*=(double s)
{
    x *= s;
    y *= s;
    z *= s;
    return *this;
}

CPoint3D& CPoint3D::operator/=(double s)
{
    x /= s;
    y /= s;
    z /= s;
    return *this;
}

CPoint3D CPoint3D::operator+(const CPoint3D& p) const
{
    return CPoint3D(x + p.x, y + p.y, z + p.z);
}

CPoint3D CPoint3D::operator-(const CPoint3D& p) const
{
    return CPoint3D(x - p.x, y - p.y, z - p.z);
}

CPoint3D CPoint3D::operator*(double s) const
{
    return CPoint3D(x * s, y * s, z * s);
}

CPoint3D CPoint3D::operator/(double s) const
{
    return CPoint3D(x / s, y / s, z / s);
}

double CPoint3D::Dot(const CPoint3D& p) const
{
    return x * p.x + y * p.y + z * p.z;
}

CPoint3D CPoint3D::Cross(const CPoint3D& p) const
{
    return CPoint3D(y * p.z - z * p.y, z * p.x - x * p.z, x * p.y - y * p.x);
}

double CPoint3D::Length() const
{
    return std::sqrt(x * x + y * y + z * z);
}

void CPoint3D::Normalize()
{
    const double length = Length();
    x /= length;
    y /= length;
    z /= length;
}

CPoint3D CPoint3D::Normalized() const
{
    CPoint3D p(x, y, z);
    p.Normalize();
    return p;
}

double DegToRad(double degrees)
{
    return degrees * 0.017453292519944444;
}

double RadToDeg(double radians)
{
    return radians * 57.29577951307855;
}
