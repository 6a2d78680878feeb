#include "ArcPoints.h"

#include <gtest/gtest.h>

#include <wx/dcmemory.h>
#include <wx/graphics.h>

#include <cmath>

TEST(ArcPoints, CircleThroughThreePoints)
{
    CPoint3D c;
    EXPECT_TRUE(CircleThrough3Points(wxPoint(0, 10), wxPoint(10, 0), wxPoint(20, 10), c));
    EXPECT_NEAR(c.x, 10, 1e-12);
    EXPECT_NEAR(c.y, 10, 1e-12);
    EXPECT_NEAR(c.z, 10, 1e-12);

    // A first chord along one row gives no finite circle, as do collinear points.
    EXPECT_TRUE(CircleThrough3Points(wxPoint(0, 0), wxPoint(10, 0), wxPoint(5, 7), c));
    EXPECT_FALSE(std::isfinite(c.z));
    EXPECT_TRUE(CircleThrough3Points(wxPoint(0, 0), wxPoint(5, 5), wxPoint(10, 10), c));
    EXPECT_FALSE(std::isfinite(c.z));
}

TEST(ArcPoints, PointsWithoutAFiniteArcStayAsGiven)
{
    const wxPoint cases[][3] = {
        {{0, 0}, {5, 5}, {10, 10}},  // collinear
        {{0, 0}, {10, 0}, {5, 7}},   // first chord along one row
        {{0, 3}, {5, 0}, {10, 0}},   // second chord along one row
        {{4, 4}, {4, 4}, {4, 4}},    // one point thrice
    };
    for (const auto& c : cases) {
        wxPoint pts[10] = {c[0], c[1], c[2]};
        int n = 10;
        EXPECT_TRUE(ArcPoints(pts, &n));
        EXPECT_EQ(n, 3);
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(pts[i], c[i]);
    }
}

TEST(ArcPoints, MissingArgumentsChangeNothing)
{
    wxPoint pts[3] = {{0, 10}, {10, 0}, {20, 10}};
    int n = 10;
    EXPECT_FALSE(ArcPoints(nullptr, &n));
    EXPECT_EQ(n, 10);
    EXPECT_FALSE(ArcPoints(pts, nullptr));
    EXPECT_EQ(pts[0], wxPoint(0, 10));
}

TEST(ArcPoints, SamplesRunFromTheSmallestAngleToTheLargest)
{
    // Angles 180, 90 and 360 span more than 180 degrees: 360 becomes 0 and
    // the arc runs from 0 to 180 degrees, against the order given.
    wxPoint pts[10] = {{0, 10}, {10, 0}, {20, 10}};
    int n = 10;
    ASSERT_TRUE(ArcPoints(pts, &n));
    ASSERT_EQ(n, 10);
    EXPECT_EQ(pts[0], wxPoint(20, 10));
    // The end lies a hair above row 10 and so truncates to row 9.
    EXPECT_EQ(pts[9], wxPoint(0, 9));
    for (int i = 0; i < n; ++i) {
        // Every point lies on the circle (within truncation) and on its
        // upper half, and x falls from right to left.
        double d = std::hypot(pts[i].x - 10.0, pts[i].y - 10.0);
        EXPECT_NEAR(d, 10, 1.5) << i;
        EXPECT_LE(pts[i].y, 10);
        if (i > 0) {
            EXPECT_LE(pts[i].x, pts[i - 1].x);
        }
    }
    // The middle of the arc passes through the top of the circle.
    EXPECT_LE(std::min(pts[4].y, pts[5].y), 1);
}

TEST(ArcPoints, ArcBelowTheCentreAndAcrossZeroDegrees)
{
    // Lower half: (0, 10), (10, 20), (20, 10) about (10, 10): a half circle
    // exactly, which must not turn into the other three quarters.
    wxPoint low[5] = {{0, 10}, {10, 20}, {20, 10}};
    int n = 5;
    ASSERT_TRUE(ArcPoints(low, &n));
    ASSERT_EQ(n, 5);
    for (int i = 0; i < n; ++i)
        EXPECT_GE(low[i].y, 9) << i; // the ends may truncate a row up
    EXPECT_NEAR(low[2].y, 20, 1);

    // Right half, through angle 0: (10, 0), (20, 10), (10, 20).
    wxPoint right[5] = {{10, 0}, {20, 10}, {10, 20}};
    n = 5;
    ASSERT_TRUE(ArcPoints(right, &n));
    for (int i = 0; i < n; ++i)
        EXPECT_GE(right[i].x, 9) << i; // 10 less a hair truncates to 9
    EXPECT_NEAR(right[2].x, 20, 1);
}

TEST(ArcPoints, DrawingEndsAtTheLargestAngleWithTheCurrentPen)
{
    wxBitmap bmp(40, 40, 24);
    wxMemoryDC dc(bmp);
    dc.SetBackground(*wxWHITE_BRUSH);
    dc.Clear();
    if (wxGraphicsContext* gc = dc.GetGraphicsContext())
        gc->SetAntialiasMode(wxANTIALIAS_NONE);
    dc.SetPen(wxPen(wxColour(255, 0, 0)));
    wxPoint pts[3] = {{5, 20}, {20, 5}, {35, 20}};
    CPoint3D c;
    CircleThrough3Points(pts[0], pts[1], pts[2], c);
    ArcThrough3Points(&dc, c, pts, nullptr);
    dc.SelectObject(wxNullBitmap);
    wxImage img = bmp.ConvertToImage();
    auto red = [&](int x, int y) { return img.GetRed(x, y) == 255 && img.GetGreen(x, y) == 0; };
    EXPECT_TRUE(red(20, 5));                     // top of the arc
    EXPECT_TRUE(red(35, 20) || red(34, 20));     // start, angle 0
    EXPECT_TRUE(red(5, 19) || red(6, 19) || red(5, 20)); // end, angle 180
    EXPECT_FALSE(red(20, 20));                   // centre stays clear
    EXPECT_FALSE(red(20, 35));                   // no lower half
}
