// What nodes, elements and loaded sides cover and draw at a zoom: node
// rectangles and regions, element hit tests and side bands, the arrows of
// side-load diagrams.
#include "ElemQu8.h"
#include "MeshTestSupport.h"
#include "Side.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace mesh_test;

namespace {

TEST(NodeDrawing, PointLoadRectangleAndRegion)
{
    CMeshModel model;
    CMeshDrawSettings settings;
    settings.bNodeNumbers = 0;
    model.SetDrawSettings(&settings);
    const CDrawContext context = MakeContext();
    CNode node;
    node.dX = 30;
    node.dY = 40;
    node.dFx = 2;
    node.dFy = -3;
    const wxPoint p = context.WorldToDevice(CPoint3D(30, 40, 0));
    EXPECT_EQ(node.Draw(nullptr, context, model), MakeRect(p.x - 6, p.y - 6, p.x + 45, p.y + 45));
    CDeviceRegion region;
    ASSERT_TRUE(node.GetRegion(context, model, region));
    EXPECT_EQ(region.GetBox(), MakeRect(p.x - 6, p.y - 6, p.x + 46, p.y + 46));
    EXPECT_TRUE(node.HitTest(wxPoint(p.x + 9, p.y - 10), context));
    EXPECT_FALSE(node.HitTest(wxPoint(p.x + 10, p.y), context));

    // The label of a 12-pixel font lies below and right of the node.
    settings.bNodeNumbers = 1;
    node.dFx = node.dFy = 0;
    EXPECT_EQ(node.Draw(nullptr, context, model), MakeRect(p.x - 3, p.y - 3, p.x + 23, p.y + 23));
}

TEST(NodeDrawing, SupportsFaceAwayFromTheMiddleOfTheView)
{
    CMeshModel model;
    CMeshDrawSettings settings;
    settings.bNodeNumbers = 0;
    model.SetDrawSettings(&settings);
    const CDrawContext context = MakeContext();
    CNode node;
    node.bFixX = node.bFixY = 1;
    node.dX = 20;
    node.dY = 80;   // upper half: the pin stands above
    wxPoint p = context.WorldToDevice(CPoint3D(node.dX, node.dY, 0));
    EXPECT_EQ(node.Draw(nullptr, context, model), MakeRect(p.x - 15, p.y - 18, p.x + 15, p.y + 3));
    node.dY = 20;
    p = context.WorldToDevice(CPoint3D(node.dX, node.dY, 0));
    EXPECT_EQ(node.Draw(nullptr, context, model), MakeRect(p.x - 15, p.y - 3, p.x + 15, p.y + 18));
}

// A node's number stays clear of its support symbol: above a symbol that
// hangs below the node, left of one that stands to its right, and where it
// always was otherwise.
TEST(NodeDrawing, NumbersStayClearOfTheirSupports)
{
    CMeshModel model;
    CMeshDrawSettings settings;
    model.SetDrawSettings(&settings);
    const CDrawContext context = MakeContext();
    struct Case {
        double x, y;
        int fixX, fixY;
        int sideX, sideY;   // where the label lies: -1 left or above, +1 right or below
    };
    const Case cases[] = {
        {20, 20, 1, 1, 1, -1},  {80, 20, 0, 1, 1, -1},  {20, 80, 1, 1, 1, 1},
        {80, 50, 1, 0, -1, 1},  {20, 50, 1, 0, 1, 1},   {50, 50, 0, 0, 1, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.x << ", " << c.y << " fixed " << c.fixX << c.fixY);
        CNode node;
        node.dX = c.x;
        node.dY = c.y;
        node.bFixX = c.fixX;
        node.bFixY = c.fixY;
        const wxPoint p = context.WorldToDevice(CPoint3D(c.x, c.y, 0));
        const CDeviceRect label = node.LabelRect(p, context, model);
        const int cx = (label.left + label.right) / 2, cy = (label.top + label.bottom) / 2;
        EXPECT_EQ(cx > p.x ? 1 : -1, c.sideX);
        EXPECT_EQ(cy > p.y ? 1 : -1, c.sideY);
        if (c.fixX || c.fixY) {
            const CDeviceRect support = node.DrawSupport(nullptr, context, p, model);
            // The label's text (half its box around the centre) misses the symbol.
            const int w = (label.right - label.left) / 4, h = (label.bottom - label.top) / 4;
            const bool apart = cx + w < std::min(support.left, support.right) || cx - w > std::max(support.left, support.right) ||
                               cy + h < std::min(support.top, support.bottom) || cy - h > std::max(support.top, support.bottom);
            EXPECT_TRUE(apart);
        }
    }
}

TEST(ElementRegions, HitTestsAndSideBandsAtAZoom)
{
    CMeshModel model;
    const CDrawContext context = MakeContext();
    AddNode(model, 1, 20, 20);
    AddNode(model, 2, 40, 20);
    AddNode(model, 3, 60, 20);
    AddNode(model, 4, 60, 40);
    AddNode(model, 5, 60, 60);
    AddNode(model, 6, 40, 60);
    AddNode(model, 7, 20, 60);
    AddNode(model, 8, 20, 40);
    CElemTri3* e = AddElement(model, ELEM_QU8, "1 1 1 2 3 4 5 6 7 8");
    const wxPoint inside = context.WorldToDevice(CPoint3D(40, 40, 0));
    EXPECT_EQ(e->HitTestSide(context, context.WorldToDevice(CPoint3D(40, 20, 0))), 0);   // not bound yet
    ASSERT_EQ(model.ResolveAll(), nullptr);
    EXPECT_TRUE(e->HitTest(context, inside));
    EXPECT_FALSE(e->HitTest(context, context.WorldToDevice(CPoint3D(70, 40, 0))));
    // A band reaches 10 pixels (2.5 units) to either side of each side.
    EXPECT_EQ(e->HitTestSide(context, context.WorldToDevice(CPoint3D(30, 21.5, 0))), 1);
    EXPECT_EQ(e->HitTestSide(context, context.WorldToDevice(CPoint3D(61.5, 50, 0))), 2);
    EXPECT_EQ(e->HitTestSide(context, context.WorldToDevice(CPoint3D(40, 58, 0))), 3);
    EXPECT_EQ(e->HitTestSide(context, context.WorldToDevice(CPoint3D(18, 30, 0))), 4);
    EXPECT_EQ(e->HitTestSide(context, inside), 0);
    CDeviceRegion region;
    EXPECT_EQ(e->GetSideRegion(context, inside, region), nullptr);
    EXPECT_NE(e->GetSideRegion(context, context.WorldToDevice(CPoint3D(18, 30, 0)), region), nullptr);
    e->GetRegionWithSides(context, region);
    EXPECT_TRUE(region.Contains(context.WorldToDevice(CPoint3D(61.5, 50, 0))));
    const CDeviceRect box = e->GetBoundingRect(context, model);
    for (int i = 1; i <= 8; ++i) {
        const CDeviceRect marker = model.m_elements.front()->GetNode(i)->Draw(nullptr, context, model);
        EXPECT_EQ(UnionRect(box, marker), box);
    }
}

class SideDiagrams : public ::testing::Test {
protected:
    void SetUp() override
    {
        model.dMaxSideLoad = 5;
        model.dDrawingSize = 100;   // L = 10
    }
    CMeshModel model;
};

TEST_F(SideDiagrams, ArrowCounts)
{
    const CPoint3D p1(0, 0, 0), p2(20, 0, 0), p3(40, 0, 0);
    // Normal: k = int(3 |d| / L) = 6 steps, 7 arrows with both ends; an end
    // where the load is 0 has no arrow.
    EXPECT_EQ(CSide::NormalArrows(model, p1, p2, 5, 5).size(), 7u);
    EXPECT_EQ(CSide::NormalArrows(model, p1, p2, 0, 5).size(), 6u);
    // 4 and −4 cross at the middle: three arrows on each half, none there.
    const auto crossing = CSide::NormalArrows(model, p1, p2, 4, -4);
    ASSERT_EQ(crossing.size(), 6u);
    EXPECT_LT(crossing.front().tail.y, 0);   // from outside (below a side running to +x)
    EXPECT_GT(crossing.back().tail.y, 0);
    // Tangential: k = int(|d| / L) = 2 arrows a row; mixed signs: two rows.
    const auto forward = CSide::TangentialArrows(model, p1, p2, 2, 2);
    ASSERT_EQ(forward.size(), 2u);
    EXPECT_LT(forward[0].tip.x, forward[0].tail.x);   // from node 2 towards node 1
    EXPECT_DOUBLE_EQ(forward[0].tip.y, -2.0);          // L / 5 outside
    const auto backward = CSide::TangentialArrows(model, p1, p2, -2, -2);
    EXPECT_GT(backward[0].tip.x, backward[0].tail.x);
    EXPECT_DOUBLE_EQ(backward[0].tip.y, 2.0);
    EXPECT_EQ(CSide::TangentialArrows(model, p1, p2, 2, -2).size(), 4u);

    // A three-node side loaded only at its middle node: two triangles.
    CSide side;
    CNode a, b, c;
    a.dX = p1.x;
    b.dX = p2.x;
    c.dX = p3.x;
    side.pNode1 = &a;
    side.pNode2 = &b;
    side.pNode3 = &c;
    side.nNode3 = 3;
    side.dNormal2 = 5;
    // Its diagram stands 11 units out (L times 1.1) at the middle node and
    // comes to nothing at the ends; the picking band reaches 6.6 units.
    const CDrawContext context = MakeContext();
    CDeviceRegion region;
    ASSERT_TRUE(side.GetRegion(region, context, model));
    EXPECT_TRUE(region.Contains(context.WorldToDevice(CPoint3D(20, -9, 0))));
    EXPECT_FALSE(region.Contains(context.WorldToDevice(CPoint3D(4, -9, 0))));
    EXPECT_FALSE(region.Contains(context.WorldToDevice(CPoint3D(36, -9, 0))));

    model.dDrawingSize = 0;
    EXPECT_FALSE(side.GetRegion(region, context, model));
}

} // namespace

namespace {

TEST(ElementOutline, CurvedSidesFollowTheirMidSideNodes)
{
    CMeshModel model;
    CMeshDrawSettings settings;
    settings.bDrawCurves = 1;
    model.SetDrawSettings(&settings);
    const CDrawContext context = MakeContext();
    const double xy[8][2] = {{20, 20}, {40, 20}, {60, 20}, {60, 40}, {60, 60}, {40, 60}, {20, 60}, {20, 40}};
    for (int n = 1; n <= 8; ++n)
        AddNode(model, n, xy[n - 1][0], xy[n - 1][1]);
    CElemTri3* e = AddElement(model, ELEM_QU8, "1 1 1 2 3 4 5 6 7 8");
    ASSERT_EQ(model.ResolveAll(), nullptr);
    // Straight sides: three points a side, the straight polygon again.
    std::vector<wxPoint> outline = e->GetOutline(context, model);
    EXPECT_EQ(outline.size(), 4u * 3u - 1u);
    outline.erase(std::unique(outline.begin(), outline.end()), outline.end());
    std::vector<wxPoint> straight;
    for (int i = 1; i <= 8; ++i)
        straight.push_back(context.WorldToDevice(CPoint3D(e->GetNode(i)->dX, e->GetNode(i)->dY, 0)));
    EXPECT_EQ(outline, straight);

    // A mid-side node moved off its chord bends the side through it: ten
    // points from corner 1 to corner 2.
    e->GetNode(2)->dY = 15;
    outline = e->GetOutline(context, model);
    ASSERT_EQ(outline.size(), 10u + 3u * 3u - 1u);
    EXPECT_LE(std::abs(outline.front().x - straight.front().x), 1);
    EXPECT_LE(std::abs(outline[9].x - straight[2].x), 1);
    EXPECT_GT(outline[5].y, straight[0].y);   // below the chord on the screen
    settings.bDrawCurves = 0;
    EXPECT_EQ(e->GetOutline(context, model).size(), 8u);
}

} // namespace
