/*
 * Checks construction lines and circles: completing them from points, snapping, intersecting,
 * picking, drawing and rubber-band tracking. The geometric tests build shapes straight from world
 * points and compare coordinates. The drawing tests share a fixture with a 200 x 200 off-screen
 * picture and a drawing context, and read pixels back from it. Inverting marks are judged by
 * drawing them a second time and expecting the earlier picture again, so the order and number of
 * drawing calls matter there.
 */
#include "Circle.h"
#include "InvertDraw.h"
#include "Line.h"
#include "LineHorz.h"
#include "LineVert.h"
#include "OffscreenPicture.h"
#include "TestView.h"

#include <gtest/gtest.h>

#include <wx/dcmemory.h>
#include <wx/frame.h>
#include <wx/panel.h>
#include <wx/region.h>

#include <memory>

namespace {

CPoint3D P(double x, double y) { return CPoint3D(x, y, 0); }

// Adds the points in list order, each with device point (0, 0). A test that reads device positions
// must pass its own points or first make a call that computes them from a context.
template <class T>
std::unique_ptr<T> Make(std::initializer_list<CPoint3D> pts)
{
    auto obj = std::make_unique<T>();
    for (const CPoint3D& p : pts)
        obj->AddPoint(wxPoint(0, 0), p);
    return obj;
}

// The argument is copied into a local first, so a call such as Intersect runs once although two
// coordinates are checked. The do-while wrapper makes the macro a single statement.
#define EXPECT_POINT(p, ex, ey)          \
    do {                                 \
        CPoint3D q_ = (p);               \
        EXPECT_NEAR(q_.x, (ex), 1e-9);   \
        EXPECT_NEAR(q_.y, (ey), 1e-9);   \
    } while (0)

} // namespace

TEST(AuxGeometry, PointsCompleteEachKind)
{
    auto horz = Make<CLineHorz>({P(1, 2)});
    EXPECT_TRUE(horz->IsComplete());
    horz->AddPoint(wxPoint(5, 5), P(7, 8)); // ignored once complete
    EXPECT_EQ(horz->GetPointCount(), 1);
    EXPECT_POINT(horz->GetPoint(0), 1, 2);

    auto line = Make<CLine>({P(0, 0)});
    EXPECT_FALSE(line->IsComplete());
    line->AddPoint(wxPoint(3, 4), P(2, 4));
    EXPECT_TRUE(line->IsComplete());
    EXPECT_EQ(line->GetDevicePoint(1), wxPoint(3, 4));

    auto circle = Make<CCircle>({P(1, 1), P(4, 5)});
    // The second point lies on the circle: from (1, 1) to (4, 5) is 3 across and 4 up, hence
    // radius 5.
    EXPECT_DOUBLE_EQ(circle->dRadius, 5);

    EXPECT_EQ(CLine().GetType(), AUX_LINE);
    EXPECT_EQ(CLineHorz().GetType(), AUX_LINE_HORZ);
    EXPECT_EQ(CLineVert().GetType(), AUX_LINE_VERT);
    EXPECT_EQ(CCircle().GetType(), AUX_CIRCLE);

    // Copies take completeness, points and radius, and no rubber band.
    circle->ptTrack = wxPoint(9, 9);
    CCircle copy(*circle);
    EXPECT_TRUE(copy.IsComplete());
    EXPECT_DOUBLE_EQ(copy.dRadius, 5);
    EXPECT_EQ(copy.ptTrack, wxPoint(-1, -1));
    EXPECT_POINT(copy.GetPoint(1), 4, 5);
}

TEST(AuxGeometry, Snaps)
{
    auto circle = Make<CCircle>({P(0, 0), P(5, 0)});
    // Snapping moves a point along the ray from the centre: (6, 8) is 10 away and shrinks by 5 /
    // 10 to (3, 4). The points straight above and below the centre cover the direction whose slope
    // is not finite.
    EXPECT_POINT(circle->SnapPoint(P(0, 7)), 0, 5);
    EXPECT_POINT(circle->SnapPoint(P(0, -7)), 0, -5);
    EXPECT_POINT(circle->SnapPoint(P(6, 8)), 3, 4);
    EXPECT_POINT(circle->SnapPoint(P(-6, -8)), -3, -4);
    EXPECT_POINT(Make<CCircle>({P(0, 0)})->SnapPoint(P(6, 8)), 6, 8); // incomplete

    // Midway between the points of the line across from (4, 0) horizontally
    // (2, 0)... and vertically: (0, 0) and (4, 8) give (2, 4).
    EXPECT_POINT(Make<CLine>({P(0, 0), P(2, 4)})->SnapPoint(P(4, 0)), 2, 4);
    // An upright or level line is crossed in only one of the two directions, so just one
    // coordinate of the point changes.
    EXPECT_POINT(Make<CLine>({P(3, 0), P(3, 9)})->SnapPoint(P(7, 2)), 3, 2);
    EXPECT_POINT(Make<CLine>({P(0, 1), P(9, 1)})->SnapPoint(P(7, 2)), 7, 1);
    EXPECT_POINT(Make<CLineHorz>({P(0, 1)})->SnapPoint(P(7, 2)), 7, 1);
    EXPECT_POINT(Make<CLineVert>({P(3, 0)})->SnapPoint(P(7, 2)), 3, 2);
}

TEST(AuxGeometry, IntersectionsOfEveryPair)
{
    auto vline = Make<CLine>({P(0, 0), P(0, 10)});
    auto hline = Make<CLine>({P(-5, 5), P(5, 5)});
    auto slant = Make<CLine>({P(0, 0), P(2, 4)});
    // Radius 5 makes the expected crossings whole numbers: the lines y = 3 and x = 3 meet this
    // circle at 4 or -4 in the other coordinate.
    auto circle = Make<CCircle>({P(0, 0), P(0, 5)});
    auto horz = Make<CLineHorz>({P(0, 3)});
    auto vert = Make<CLineVert>({P(3, 0)});
    // The hints lie far out on each side and choose between the two crossings of a line with the
    // circle: for x = 3, up selects (3, 4) and down selects (3, -4). Where two lines cross, the
    // result does not depend on them.
    const CPoint3D up = P(1, 100), down = P(1, -100), right = P(100, 1), left = P(-100, 1);

    // The pointers are borrowed from the shapes above, which live to the end of the test. Most
    // pairs appear in both orders because either shape may be the one that is called.
    struct Case {
        const CAuxGeometry* a;
        const CAuxGeometry* b;
        CPoint3D hint;
        double x, y;
    } cases[] = {
        {vline.get(), hline.get(), up, 0, 5},
        {hline.get(), vline.get(), up, 0, 5},  // the reverse call agrees
        {slant.get(), hline.get(), up, 2.5, 5},
        {hline.get(), slant.get(), up, 2.5, 5},
        {slant.get(), vert.get(), up, 3, 6},
        {vert.get(), slant.get(), up, 3, 6},
        {slant.get(), horz.get(), up, 1.5, 3},
        {horz.get(), slant.get(), up, 1.5, 3},
        {vert.get(), circle.get(), up, 3, 4},
        {vert.get(), circle.get(), down, 3, -4},
        {circle.get(), vert.get(), down, 3, -4},
        {horz.get(), circle.get(), right, 4, 3},
        {circle.get(), horz.get(), left, -4, 3},
        {hline.get(), circle.get(), left, -0, 5}, // tangent
        {circle.get(), vline.get(), down, 0, -5},
        {vert.get(), horz.get(), up, 3, 3},
        {horz.get(), vert.get(), up, 3, 3},
    };
    for (const Case& c : cases) {
        CPoint3D r = c.a->Intersect(*c.b, c.hint);
        // The two type numbers are printed on failure, since the loop would otherwise not tell
        // which pair was wrong.
        EXPECT_NEAR(r.x, c.x, 1e-9) << c.a->GetType() << " with " << c.b->GetType();
        EXPECT_NEAR(r.y, c.y, 1e-9) << c.a->GetType() << " with " << c.b->GetType();
    }
}

TEST(AuxGeometry, NoIntersectionGivesTheHint)
{
    // This point lies on none of the shapes below, so getting it back cannot be mistaken for a
    // crossing.
    const CPoint3D hint = P(7, 11);
    auto a = Make<CLine>({P(0, 0), P(1, 1)});
    auto b = Make<CLine>({P(0, 2), P(1, 3)}); // parallel
    EXPECT_POINT(a->Intersect(*b, hint), 7, 11);
    auto small = Make<CCircle>({P(0, 0), P(1, 0)});
    // The centres are 10 apart and the radii add up to only 2, so the circles do not reach each
    // other.
    auto far = Make<CCircle>({P(10, 0), P(11, 0)});
    EXPECT_POINT(small->Intersect(*far, hint), 7, 11);
    // Radii 2 and 1 about the same centre: there is no line through two distinct centres to work
    // from.
    auto concentric = Make<CCircle>({P(0, 0), P(2, 0)});
    EXPECT_POINT(small->Intersect(*concentric, hint), 7, 11);
    EXPECT_POINT(Make<CLineHorz>({P(0, 9)})->Intersect(*small, hint), 7, 11);
    EXPECT_POINT(Make<CLineVert>({P(9, 0)})->Intersect(*small, hint), 7, 11);

    // Parallel axis lines: the hint, or the hint snapped when they coincide.
    auto h1 = Make<CLineHorz>({P(0, 2)});
    EXPECT_POINT(h1->Intersect(*Make<CLineHorz>({P(5, 4)}), hint), 7, 11);
    // Both lines are y = 2, so the hint keeps its x and takes that y, giving (7, 2). The temporary
    // line lives until the macro has copied the result.
    EXPECT_POINT(h1->Intersect(*Make<CLineHorz>({P(5, 2)}), hint), 7, 2);
    EXPECT_POINT(h1->Intersect(*Make<CLine>({P(0, 2), P(1, 2)}), hint), 7, 2);
    EXPECT_POINT(h1->Intersect(*Make<CLine>({P(0, 3), P(1, 3)}), hint), 7, 11);
    auto v1 = Make<CLineVert>({P(2, 0)});
    EXPECT_POINT(v1->Intersect(*Make<CLineVert>({P(2, 5)}), hint), 2, 11);
    EXPECT_POINT(v1->Intersect(*Make<CLineVert>({P(3, 5)}), hint), 7, 11);
}

TEST(AuxGeometry, TwoCirclesCrossOnBothCircles)
{
    // Circles about (0, 0) and (0, 8), radius 5 each: they cross at (±3, 4).
    auto c1 = Make<CCircle>({P(0, 0), P(5, 0)});
    auto c2 = Make<CCircle>({P(0, 8), P(5, 8)});
    // The common chord lies halfway, 4 from each centre, so the crossings are sqrt(25 - 16) = 3 to
    // either side and the sign of the hint's x decides.
    EXPECT_POINT(c1->Intersect(*c2, P(10, 4)), 3, 4);
    EXPECT_POINT(c1->Intersect(*c2, P(-10, 4)), -3, 4);
    // A hint far below must still give a crossing point, not a point of the
    // first circle alone.
    EXPECT_POINT(c1->Intersect(*c2, P(3, -10)), 3, 4);

    // Centres on one row: about (0, 0) and (8, 0) they cross at (4, ±3).
    auto c3 = Make<CCircle>({P(8, 0), P(13, 0)});
    // With the centres level, the crossings differ only in y, so here the hint's y decides. The
    // second check also swaps the two circles.
    EXPECT_POINT(c1->Intersect(*c3, P(4, 10)), 4, 3);
    EXPECT_POINT(c3->Intersect(*c1, P(4, -10)), 4, -3);
}

namespace {

// Common ground for the drawing tests. The test framework creates a new fixture object for each
// test, so pixels, pens and context settings from one test do not reach the next.
class AuxDrawingTest : public ::testing::Test, protected COffscreenPicture, protected CTestView {
protected:
    AuxDrawingTest() : COffscreenPicture(200, 200), CTestView(200, 200) {}
    void SetUp() override
    {
        // Without a margin, 200 pixels over 20 world units give exactly 10 pixels per unit, on
        // which the pixel numbers below rely. World y points up, so (3, 2) lands at device (130,
        // 80).
        ctx.nMargin = 0;
        ctx.SetWindow(P(-10, -10), P(10, 10));
        ctx.AttachToView(view); // 10 pixels per world unit, origin at (100, 100)
    }

    CDrawContext ctx;
};

bool SameImage(const wxImage& a, const wxImage& b)
{
    // The sizes are compared first, so equal never reads past the end of the second buffer. Each
    // pixel has three bytes: red, green and blue.
    return a.GetWidth() == b.GetWidth() && a.GetHeight() == b.GetHeight() &&
           std::equal(a.GetData(), a.GetData() + 3 * a.GetWidth() * a.GetHeight(), b.GetData());
}

} // namespace

TEST_F(AuxDrawingTest, PickRegions)
{
    auto line = Make<CLine>({P(-5, 0), P(5, 0)});
    EXPECT_TRUE(line->HitTest(ctx, wxPoint(100, 105)));   // within 11 pixels
    EXPECT_FALSE(line->HitTest(ctx, wxPoint(100, 115)));
    EXPECT_FALSE(line->HitTest(ctx, wxPoint(170, 100)));  // beyond its end
    // The line was made with device points (0, 0); the hit tests above have replaced them with
    // positions from the context.
    EXPECT_EQ(line->GetDevicePoint(0), wxPoint(50, 100));

    auto circle = Make<CCircle>({P(0, 0), P(5, 0)});      // 50 pixels
    // The pick region is a ring around the 50-pixel radius: 55 from the centre hits, 70 misses.
    EXPECT_TRUE(circle->HitTest(ctx, wxPoint(155, 100)));
    EXPECT_TRUE(circle->HitTest(ctx, wxPoint(100, 45)));
    EXPECT_FALSE(circle->HitTest(ctx, wxPoint(100, 100))); // centre: inside the hole
    EXPECT_FALSE(circle->HitTest(ctx, wxPoint(170, 100)));

    auto horz = Make<CLineHorz>({P(3, 2)});               // device row 80
    EXPECT_TRUE(horz->HitTest(ctx, wxPoint(5, 75)));
    EXPECT_FALSE(horz->HitTest(ctx, wxPoint(5, 95)));
    // The shape has a single world point, yet its second device point is the right-hand end at the
    // picture's edge.
    EXPECT_EQ(horz->GetDevicePoint(1), wxPoint(200, 80));
    auto vert = Make<CLineVert>({P(3, 2)});               // device column 130
    EXPECT_TRUE(vert->HitTest(ctx, wxPoint(138, 190)));
    EXPECT_FALSE(vert->HitTest(ctx, wxPoint(145, 190)));

    // Selected: blue squares at the four corners of the pick region.
    EXPECT_TRUE(line->DrawSelected(dc, view, ctx));
    wxImage img = Picture();
    // The region reaches 11 pixels to either side of row 100, so its corners are at rows 89 and
    // 111, columns 50 and 150.
    EXPECT_EQ(img.GetBlue(50, 111), 255);
    EXPECT_EQ(img.GetRed(50, 111), 0);
    EXPECT_EQ(img.GetRed(150, 89), 0);
    EXPECT_EQ(img.GetRed(100, 111), 255); // nothing between the corners
    EXPECT_TRUE(circle->DrawSelected(dc, view, ctx));

    auto point = Make<CLine>({P(1, 1), P(1, 1)});          // no direction, no region
    wxRegion r;
    EXPECT_FALSE(point->GetRegion(r, ctx));
    EXPECT_FALSE(point->HitTest(ctx, wxPoint(110, 90)));
    EXPECT_FALSE(point->DrawSelected(dc, view, ctx));
}

TEST_F(AuxDrawingTest, DrawingInLightGreyAndLeavingThePen)
{
    // An unusual colour and width make it noticeable if a drawing call leaves its own pen behind.
    wxPen mine(wxColour(1, 2, 3), 3);
    dc.SetPen(mine);
    // A circle with only its centre is incomplete, so drawing it reports false; the pen must
    // survive this path too.
    EXPECT_FALSE(Make<CCircle>({P(0, 0)})->Draw(dc, view, ctx));
    EXPECT_EQ(dc.GetPen().GetColour(), wxColour(1, 2, 3));
    EXPECT_EQ(dc.GetPen().GetWidth(), 3);
    wxImage untouched = Picture();

    auto horz = Make<CLineHorz>({P(3, 2)});
    EXPECT_TRUE(horz->Draw(dc, view, ctx));
    EXPECT_EQ(dc.GetPen().GetColour(), wxColour(1, 2, 3));
    wxImage img = Picture();
    EXPECT_FALSE(SameImage(img, untouched));
    // Grey near both edges shows that the line spans the whole width, not just the surroundings of
    // its point; row 90 stays white.
    EXPECT_EQ(img.GetRed(10, 80), 192);
    EXPECT_EQ(img.GetRed(190, 80), 192);
    EXPECT_EQ(img.GetRed(100, 90), 255);
}

TEST_F(AuxDrawingTest, InvertingMarksDrawnTwiceLeaveThePictureUnchanged)
{
    // Something to invert: coloured bands.
    dc.SetPen(*wxTRANSPARENT_PEN);
    dc.SetBrush(wxBrush(wxColour(200, 30, 90)));
    dc.DrawRectangle(0, 60, 200, 40);
    dc.SetBrush(wxBrush(wxColour(10, 120, 250)));
    dc.DrawRectangle(60, 0, 40, 200);
    wxImage before = Picture();

    // Runs through both coloured bands, so the comparison covers more than white pixels. A failed
    // call ends the test, because the later comparisons depend on it.
    ASSERT_TRUE(InvertLine(dc, wxPoint(10, 20), wxPoint(180, 150)));
    wxImage once = Picture();
    EXPECT_FALSE(SameImage(once, before));
    // On the segment each channel is inverted.
    EXPECT_EQ(once.GetRed(10, 20), 0);
    // The sum of 255 holds for any starting colour, so this check does not depend on the
    // background at that pixel.
    EXPECT_EQ(once.GetGreen(180, 150) + before.GetGreen(180, 150), 255);
    ASSERT_TRUE(InvertLine(dc, wxPoint(10, 20), wxPoint(180, 150)));
    EXPECT_TRUE(SameImage(Picture(), before));

    ASSERT_TRUE(InvertCircle(dc, wxPoint(100, 100), 37));
    EXPECT_FALSE(SameImage(Picture(), before));
    ASSERT_TRUE(InvertCircle(dc, wxPoint(100, 100), 37));
    EXPECT_TRUE(SameImage(Picture(), before));

    // The DC draws with its own pen again afterwards, in plain copy mode.
    dc.SetPen(wxPen(wxColour(0, 128, 0)));
    InvertLine(dc, wxPoint(0, 190), wxPoint(50, 190));
    dc.DrawLine(0, 195, 50, 195);
    wxImage after = Picture();
    EXPECT_EQ(after.GetGreen(20, 195), 128);
    EXPECT_EQ(after.GetRed(20, 195), 0);
}

TEST_F(AuxDrawingTest, RubberBandErasesItsPreviousPosition)
{
    // Reference for the end of the test, taken before any band is drawn.
    wxImage blank = Picture();
    CLine line;
    EXPECT_FALSE(line.DrawTracking(dc, 50, 50, ctx)); // no point yet
    // The world point is derived from the same pixel, so both forms of the first point agree and
    // the band starts at (100, 100).
    line.AddPoint(wxPoint(100, 100), ctx.DeviceToWorld(wxPoint(100, 100)));
    EXPECT_TRUE(line.DrawTracking(dc, 150, 100, ctx));
    // This call first inverts the band to (150, 100) again, which removes it, and then draws the
    // one to (100, 30).
    EXPECT_TRUE(line.DrawTracking(dc, 100, 30, ctx));
    wxImage img = Picture();
    EXPECT_EQ(img.GetRed(140, 100), 255); // first band erased
    EXPECT_EQ(img.GetRed(100, 50), 0);    // second band drawn in black on white
    EXPECT_EQ(line.ptTrack, wxPoint(100, 30));

    CCircle circle;
    circle.AddPoint(wxPoint(60, 60), ctx.DeviceToWorld(wxPoint(60, 60)));
    EXPECT_TRUE(circle.DrawTracking(dc, 80, 60, ctx));
    // The radius is the distance from the centre to the pointer: 20 pixels for the call before, 30
    // now.
    EXPECT_TRUE(circle.DrawTracking(dc, 90, 60, ctx));
    // Erasing both bands gives the blank picture back.
    line.DrawTracking(dc, 100, 30, ctx);
    // The repeated tracking call erased the line's band and drew it again in the same place, so
    // one inversion is still outstanding. This line undoes it, and the next undoes the circle's
    // last band of radius 90 - 60 = 30.
    InvertLine(dc, wxPoint(100, 100), wxPoint(100, 30));
    InvertCircle(dc, wxPoint(60, 60), 30);
    EXPECT_TRUE(SameImage(Picture(), blank));

    line.AddPoint(wxPoint(1, 1), P(0, 0));
    EXPECT_FALSE(line.DrawTracking(dc, 5, 5, ctx)); // complete
    // A level line is complete after one point, yet tracking reports true for it, unlike the
    // completed two-point line above.
    EXPECT_TRUE(Make<CLineHorz>({P(0, 0)})->DrawTracking(dc, 5, 5, ctx));
}
