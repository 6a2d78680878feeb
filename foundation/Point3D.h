// CPoint3D: point or vector of the drawing kit, with a homogeneous weight w.
// w is 1.0 after every construction, the copy constructor included (it does
// not copy w); only assignment copies w. Device positions are carried in x
// and y with z = 0.
#pragma once

class CPoint3D {
public:
    CPoint3D() : x(0.0), y(0.0), z(0.0), w(1.0) {}
    CPoint3D(double px, double py, double pz) : x(px), y(py), z(pz), w(1.0) {}
    CPoint3D(const CPoint3D& p) : x(p.x), y(p.y), z(p.z), w(1.0) {}
    CPoint3D& operator=(const CPoint3D& p) = default;

    // In place on x, y, z; w stays.
    CPoint3D& operator+=(const CPoint3D& p);
    CPoint3D& operator-=(const CPoint3D& p);
    CPoint3D& operator*=(double s);
    CPoint3D& operator/=(double s);

    // New points (w = 1.0) from x, y, z.
    CPoint3D operator+(const CPoint3D& p) const;
    CPoint3D operator-(const CPoint3D& p) const;
    CPoint3D operator*(double s) const;
    CPoint3D operator/(double s) const;

    double Dot(const CPoint3D& p) const;
    // This point × p.
    CPoint3D Cross(const CPoint3D& p) const;
    double Length() const;
    // Divides x, y, z by the length, in place.
    void Normalize();
    CPoint3D Normalized() const;

    double x, y, z;
    double w;
};

// Degrees to radians and back with π taken as 3.14159265359, as the course's
// drawings always were: DegToRad(180) exceeds π by about 2.1e-13.
double DegToRad(double degrees);
double RadToDeg(double radians);
