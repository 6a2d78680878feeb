#include "Matrix4.h"
#include "Point3D.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

void ExpectPoint(const CPoint3D& p, double x, double y, double z)
{
    EXPECT_DOUBLE_EQ(p.x, x);
    EXPECT_DOUBLE_EQ(p.y, y);
    EXPECT_DOUBLE_EQ(p.z, z);
}

TEST(Point3D, CopiesResetTheWeightAssignmentKeepsIt)
{
    CPoint3D p(1.0, 2.0, 3.0);
    p.w = 0.5;
    CPoint3D copy(p);
    EXPECT_EQ(copy.w, 1.0);
    ExpectPoint(copy, 1.0, 2.0, 3.0);
    CPoint3D assigned;
    assigned = p;
    EXPECT_EQ(assigned.w, 0.5);
    EXPECT_EQ(CPoint3D().w, 1.0);
    ExpectPoint(CPoint3D(), 0.0, 0.0, 0.0);

    // New points come out with w = 1.0 whatever the operands' weights;
    // operations in place leave w alone.
    EXPECT_EQ((p + p).w, 1.0);
    EXPECT_EQ((p * 2.0).w, 1.0);
    EXPECT_EQ(p.Cross(p).w, 1.0);
    p += CPoint3D(1, 1, 1);
    EXPECT_EQ(p.w, 0.5);
}

TEST(Point3D, VectorAlgebra)
{
    const CPoint3D a(1.0, -2.0, 2.0), b(3.0, 0.5, -1.0);
    ExpectPoint(a + b, 4.0, -1.5, 1.0);
    ExpectPoint(a - b, -2.0, -2.5, 3.0);
    ExpectPoint(a * 3.0, 3.0, -6.0, 6.0);
    ExpectPoint(a / 2.0, 0.5, -1.0, 1.0);
    EXPECT_DOUBLE_EQ(a.Dot(b), 0.0);
    EXPECT_DOUBLE_EQ(a.Length(), 3.0);

    ExpectPoint(CPoint3D(1, 0, 0).Cross(CPoint3D(0, 1, 0)), 0.0, 0.0, 1.0);
    ExpectPoint(CPoint3D(0, 1, 0).Cross(CPoint3D(1, 0, 0)), 0.0, 0.0, -1.0);
    const CPoint3D c = a.Cross(b);
    EXPECT_NEAR(c.Dot(a), 0.0, 1e-15);
    EXPECT_NEAR(c.Dot(b), 0.0, 1e-15);
    EXPECT_DOUBLE_EQ(c.Length(), a.Length() * b.Length()); // a ⊥ b

    CPoint3D p = a;
    p -= b;
    p *= 2.0;
    p /= 4.0;
    ExpectPoint(p, -1.0, -1.25, 1.5);
    CPoint3D q(0.0, 3.0, 4.0);
    ExpectPoint(q.Normalized(), 0.0, 0.6, 0.8);
    q.Normalize();
    ExpectPoint(q, 0.0, 0.6, 0.8);
}

TEST(Point3D, DegreeConversionsUseTheCoursesPi)
{
    const double pi = std::acos(-1.0);
    EXPECT_NEAR(DegToRad(180.0) - pi, 2.1e-13, 0.05e-13);
    EXPECT_EQ(DegToRad(180.0), 180.0 * 0.017453292519944444);
    EXPECT_NEAR(RadToDeg(DegToRad(37.0)), 37.0, 1e-12);
    EXPECT_EQ(DegToRad(0.0), 0.0);
}

TEST(Matrix4, NewIsIdentityAndTransformsPoints)
{
    CMatrix4 m;
    for (int i = 1; i <= 4; ++i)
        for (int j = 1; j <= 4; ++j)
            EXPECT_EQ(m.Element(i, j), i == j ? 1.0 : 0.0);
    const CPoint3D p(2.0, -3.0, 7.0);
    ExpectPoint(m.TransformPoint(p), 2.0, -3.0, 7.0);

    m.Element(1, 4) = 5.0;
    CPoint3D weighted = p;
    weighted.w = 2.0;
    ExpectPoint(m.TransformPoint(p), 7.0, -3.0, 7.0);
    const CPoint3D moved = m.TransformPoint(weighted);
    ExpectPoint(moved, 12.0, -3.0, 7.0);
    EXPECT_EQ(moved.w, 1.0);

    // The fourth row is dropped: no division by it.
    CMatrix4 projective;
    projective.Element(4, 4) = 10.0;
    ExpectPoint(projective.TransformPoint(p), 2.0, -3.0, 7.0);
}

TEST(Matrix4, ProductTransposeAndElementWiseOperations)
{
    // A rotation by 90 degrees about z followed by a translation.
    CMatrix4 rot;
    rot.Element(1, 1) = 0.0;
    rot.Element(1, 2) = -1.0;
    rot.Element(2, 1) = 1.0;
    rot.Element(2, 2) = 0.0;
    CMatrix4 shift;
    shift.Element(1, 4) = 10.0;
    shift.Element(3, 4) = -1.0;
    const CMatrix4 both = shift * rot;
    ExpectPoint(both.TransformPoint(CPoint3D(1.0, 0.0, 0.0)), 10.0, 1.0, -1.0);
    // Rotations are orthogonal: Rᵀ·R = I.
    const CMatrix4 back = rot.Transpose() * rot;
    for (int i = 1; i <= 4; ++i)
        for (int j = 1; j <= 4; ++j)
            EXPECT_EQ(back.Element(i, j), i == j ? 1.0 : 0.0);
    EXPECT_EQ(rot.Transpose().Element(1, 2), 1.0);

    CMatrix4 sum = rot + shift;
    EXPECT_EQ(sum.Element(1, 4), 10.0);
    EXPECT_EQ(sum.Element(4, 4), 2.0);
    const CMatrix4 diff = sum - shift;
    EXPECT_EQ(diff.Element(1, 2), -1.0);
    EXPECT_EQ(diff.Element(1, 4), 0.0);
    sum -= shift;
    sum += rot;
    sum *= 3.0;
    sum /= 2.0;
    EXPECT_EQ(sum.Element(2, 1), 3.0);
    EXPECT_EQ(sum.Element(3, 3), 3.0);
}

} // namespace
