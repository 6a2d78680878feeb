#include "ElementDraw.h"
#include "FemLine2.h"
#include "FemQu4.h"
#include "FemQu8.h"
#include "FemQu9.h"
#include "FemTri3.h"
#include "FemTri6.h"
#include "OffscreenPicture.h"

#include <gtest/gtest.h>

#include <wx/dcmemory.h>

#include <cmath>
#include <initializer_list>
#include <memory>

namespace {

// 200 × 200 pixels for the world window (-10, -10)..(10, 10) with no margin:
// 10 pixels per unit, world (0, 0) at device (100, 100).
CDrawContext MakeContext()
{
    CDrawContext c;
    c.nMargin = 0;
    c.SetWindow(CPoint3D(-10, -10, 0), CPoint3D(10, 10, 0));
    c.ptSavedMin = c.ptMin;
    c.ptSavedMax = c.ptMax;
    c.ResetZoom(0, 0, 200, 200);
    c.bReady = 1;
    return c;
}

CMatrix Coordinates(std::initializer_list<std::pair<double, double>> xy)
{
    CMatrix m(static_cast<int>(xy.size()), 2);
    int i = 1;
    for (const auto& p : xy) {
        m(i, 1) = p.first;
        m(i, 2) = p.second;
        ++i;
    }
    return m;
}

template <class E>
std::unique_ptr<E> Element(int number, CMatrix& coords)
{
    std::vector<int> nodes(coords.GetRows());
    for (int i = 0; i < coords.GetRows(); ++i)
        nodes[i] = i + 1;
    return std::make_unique<E>(number, &coords, nodes.data(), nullptr);
}

class ElementDrawTest : public ::testing::Test, protected COffscreenPicture {
protected:
    ElementDrawTest() : COffscreenPicture(200, 200) {}
    void SetUp() override
    {
        style.elementPen = *wxBLACK_PEN;
        style.elementBrush = wxBrush(wxColour(255, 255, 0));
        style.selfWeightPen = wxPen(wxColour(255, 0, 0));
    }
    // Bounding box of pixels of exactly this colour within r.
    static wxRect Find(const wxImage& img, const wxRect& r, unsigned char red, unsigned char green,
                       unsigned char blue)
    {
        wxRect box;
        bool any = false;
        for (int y = std::max(r.y, 0); y <= std::min(r.GetBottom(), img.GetHeight() - 1); ++y)
            for (int x = std::max(r.x, 0); x <= std::min(r.GetRight(), img.GetWidth() - 1); ++x)
                if (img.GetRed(x, y) == red && img.GetGreen(x, y) == green && img.GetBlue(x, y) == blue) {
                    box = any ? box.Union(wxRect(x, y, 1, 1)) : wxRect(x, y, 1, 1);
                    any = true;
                }
        return box;
    }

    CDrawContext ctx = MakeContext();
    CElementDrawStyle style;
};

} // namespace

TEST_F(ElementDrawTest, StraightOutlineFilledWithTheViewBrush)
{
    CMatrix xy = Coordinates({{-5, -5}, {5, -5}, {5, 5}, {-5, 5}});
    auto quad = Element<CFemQu4>(3, xy);
    std::vector<wxPoint> outline = ElementOutline(*quad, ctx, true); // no arcs for 4 nodes
    ASSERT_EQ(outline.size(), 4u);
    EXPECT_EQ(outline[0], wxPoint(50, 150));
    EXPECT_EQ(outline[2], wxPoint(150, 50));

    dc.SetPen(*wxGREEN_PEN);
    EXPECT_EQ(DrawPlaneElement(*quad, dc, ctx, style), 1);
    EXPECT_EQ(dc.GetPen().GetColour(), *wxGREEN); // the caller's pen is back
    wxImage img = Picture();
    EXPECT_EQ(img.GetBlue(100, 100), 0);          // yellow inside
    EXPECT_EQ(img.GetRed(100, 100), 255);
    EXPECT_EQ(img.GetBlue(30, 100), 255);         // white outside

    // A 6-node triangle without arcs: straight through its middle nodes.
    CMatrix t6 = Coordinates({{0, 0}, {2, 0}, {4, 0}, {2, 2}, {0, 4}, {0, 2}});
    EXPECT_EQ(ElementOutline(*Element<CFemTri6>(1, t6), ctx, false).size(), 6u);
}

TEST_F(ElementDrawTest, SideElementsDrawNothing)
{
    CMatrix xy = Coordinates({{0, 0}, {5, 0}});
    auto side = Element<CFemLine2>(1, xy);
    EXPECT_EQ(DrawPlaneElement(*side, dc, ctx, style), 0);
    EXPECT_TRUE(Find(Picture(), wxRect(0, 0, 200, 200), 0, 0, 0).IsEmpty());
}

TEST_F(ElementDrawTest, CurvedSidesFollowTheirArcs)
{
    // Straight sides under arcs: ArcPoints keeps the three points of each,
    // 9 points are appended and the last is dropped.
    CMatrix straight = Coordinates({{-6, -6}, {0, -6}, {6, -6}, {0, 0}, {-6, 6}, {-6, 0}});
    EXPECT_EQ(ElementOutline(*Element<CFemTri6>(1, straight), ctx, true).size(), 8u);

    // A quadrilateral whose four sides bulge outwards: 10 points per side.
    const double b = 1.5;
    CMatrix bulged = Coordinates({{-5, -5}, {0, -5 - b}, {5, -5}, {5 + b, 0},
                                  {5, 5}, {0, 5 + b}, {-5, 5}, {-5 - b, 0}});
    auto q8 = Element<CFemQu8>(2, bulged);
    std::vector<wxPoint> outline = ElementOutline(*q8, ctx, true);
    ASSERT_EQ(outline.size(), 39u);
    // The outline runs in node order from the first corner, through each
    // middle node, and every point lies on its side's circle.
    EXPECT_LE(std::abs(outline[0].x - 50) + std::abs(outline[0].y - 150), 2);
    EXPECT_LE(std::abs(outline[10].x - 150) + std::abs(outline[10].y - 150), 2);
    EXPECT_LE(std::abs(outline[20].x - 150) + std::abs(outline[20].y - 50), 2);
    EXPECT_LE(std::abs(outline[30].x - 50) + std::abs(outline[30].y - 50), 2);
    // Side 1's circle: through (-5,-5), (0,-6.5), (5,-5): centre (0, 7.583), radius 12.583.
    const double r = (25 + b * b) / (2 * b), cy = -5 - b + r;
    for (int i = 0; i < 10; ++i) {
        CPoint3D w = ctx.DeviceToWorld(outline[i]);
        EXPECT_NEAR(std::hypot(w.x, w.y - cy), r, 0.2) << i;
        EXPECT_LE(w.y, -4.85) << i;
    }
    // With the arcs on, the fill reaches beyond the straight side.
    style.bCurvedSides = true;
    DrawPlaneElement(*q8, dc, ctx, style);
    wxImage img = Picture();
    EXPECT_EQ(img.GetBlue(100, 160), 0);       // world (0, -6): inside the bulge
    EXPECT_EQ(img.GetBlue(100, 168), 255);     // world (0, -6.8): outside
}

TEST_F(ElementDrawTest, NumberCentredOnTheElement)
{
    CMatrix xy = Coordinates({{-6, -4}, {6, -4}, {6, 8}, {-6, 8}});
    auto quad = Element<CFemQu4>(12, xy);
    style.bNumbers = true;
    style.elementBrush = *wxWHITE_BRUSH;
    dc.SetTextForeground(wxColour(0, 0, 255));
    dc.SetFont(wxFont(wxFontInfo(8)));
    DrawPlaneElement(*quad, dc, ctx, style);
    wxImage img = Picture();
    // Centre (0, 2) is device (100, 80): the digits lie in the 20 × 16 box
    // about it, centred.
    wxRect ink;
    for (int y = 60; y < 100; ++y)
        for (int x = 80; x < 120; ++x)
            if (img.GetBlue(x, y) > 150 && img.GetRed(x, y) < 150)
                ink = ink.IsEmpty() ? wxRect(x, y, 1, 1) : ink.Union(wxRect(x, y, 1, 1));
    ASSERT_FALSE(ink.IsEmpty());
    EXPECT_TRUE(wxRect(90, 72, 20, 16).Contains(ink));
    EXPECT_LE(std::abs(ink.x + ink.width / 2 - 100), 2);
    EXPECT_LE(std::abs(ink.y + ink.height / 2 - 80), 2);
    EXPECT_GE(ink.width, 6); // two digits, not one
}

TEST_F(ElementDrawTest, NineNodeCentreIsTheMeanOfItsOutline)
{
    // Node 9 sits off the centre; the label and mark follow the eight
    // outline nodes.
    CMatrix xy = Coordinates({{-4, -4}, {0, -4}, {4, -4}, {4, 0}, {4, 4}, {0, 4}, {-4, 4}, {-4, 0}, {3, 3}});
    auto q9 = Element<CFemQu9>(7, xy);
    EXPECT_EQ(OutlineNodeCount(*q9), 8);
    CPoint3D c = ElementCentre(*q9);
    EXPECT_DOUBLE_EQ(c.x, 0);
    EXPECT_DOUBLE_EQ(c.y, 0);

    style.bSelfWeight = true;
    DrawPlaneElement(*q9, dc, ctx, style);
    wxImage img = Picture();
    // The mark: box from (88, 90) to (112, 110), arrowhead to (100, 117).
    wxRect mark = Find(img, wxRect(0, 0, 200, 200), 255, 0, 0);
    EXPECT_EQ(mark.GetLeft(), 83);
    EXPECT_EQ(mark.GetRight(), 117);
    EXPECT_EQ(mark.GetTop(), 90);
    EXPECT_NEAR(mark.GetBottom(), 117, 1);
    EXPECT_EQ(img.GetRed(100, 90), 255);
    EXPECT_EQ(img.GetGreen(100, 90), 0);
}

TEST_F(ElementDrawTest, LabelsAndMarksOnlyWhereTheyMeetTheView)
{
    // Self weight absent: no mark even with the switch on (the view folds the
    // problem's flag into the style).
    CMatrix inside = Coordinates({{-4, -4}, {4, -4}, {0, 4}});
    style.bSelfWeight = false;
    style.bNumbers = false;
    DrawPlaneElement(*Element<CFemTri3>(1, inside), dc, ctx, style);
    EXPECT_TRUE(Find(Picture(), wxRect(0, 0, 200, 200), 255, 0, 0).IsEmpty());

    // Wholly outside the view: its outline is still made, nothing shows.
    dc.Clear();
    CMatrix outside = Coordinates({{30, 30}, {40, 30}, {35, 40}});
    auto far = Element<CFemTri3>(5, outside);
    EXPECT_EQ(ElementOutline(*far, ctx, false).size(), 3u);
    style.bSelfWeight = style.bNumbers = true;
    dc.SetTextForeground(*wxBLACK);
    EXPECT_EQ(DrawPlaneElement(*far, dc, ctx, style), 1);
    wxImage img = Picture();
    EXPECT_TRUE(Find(img, wxRect(0, 0, 200, 200), 255, 0, 0).IsEmpty());
    EXPECT_TRUE(Find(img, wxRect(0, 0, 200, 200), 0, 0, 0).IsEmpty());
}
