// Building elements from picked corners: orientation, degenerate corners,
// mid-side and centre nodes, taking a pick back, merging nodes.
#include "ElemQu4.h"
#include "ElemQu8.h"
#include "ElemQu9.h"
#include "ElemTri6.h"
#include "MeshTestSupport.h"
#include "Side.h"

#include <gtest/gtest.h>

using namespace mesh_test;

namespace {

struct XY {
    double x, y;
};

// Elements are built here through the same two calls as a click: find or make the node at the
// point, then offer it to the element. Corners at one point in one test therefore share a node,
// which the tests on neighbours and node counts rely on.
class ElementPicking : public ::testing::Test {
protected:
    // Picks corners at the points (nodes created as the view does when a
    // click hits no node) into a picking element of type.
    std::unique_ptr<CElemTri3> Pick(int type, std::initializer_list<XY> corners)
    {
        auto element = CreateElement(type);
        // The answer of AddNode is dropped, so a refused corner does not fail here. A test that
        // cares must look at IsComplete or GetPickedCount afterwards.
        for (const XY& c : corners)
            element->AddNode(FindOrAddNode(CPoint3D(c.x, c.y, 0), model.m_nodes), model.m_nodes);
        return element;
    }

    // Compares positions in the element's own order, counted from 1. Nodes beyond the expected
    // list go unnoticed, so the six-node and nine-node tests check the count too. The ASSERT ends
    // this helper alone; the calling test runs on.
    static void ExpectNodes(const CElemTri3& e, std::initializer_list<XY> expected)
    {
        int i = 1;
        for (const XY& p : expected) {
            const CNode* n = e.GetNode(i);
            ASSERT_NE(n, nullptr) << "node " << i;
            EXPECT_DOUBLE_EQ(n->dX, p.x) << "node " << i;
            EXPECT_DOUBLE_EQ(n->dY, p.y) << "node " << i;
            ++i;
        }
    }

    CMeshPrompt prompt;
    // The elements that Pick returns point at nodes in this model's list, so they must not outlive
    // it. The tests keep them in locals, which go before the fixture does.
    CMeshModel model;
};

TEST_F(ElementPicking, ClockwiseCornersAreStoredCounterClockwise)
{
    // Twice the signed area is 0*0 - 2*2 = -4, so the corners run clockwise. Swapping the first
    // and third makes it +4.
    auto tri = Pick(ELEM_TRI3, {{0, 0}, {0, 2}, {2, 0}});
    ASSERT_TRUE(tri->IsComplete());
    ExpectNodes(*tri, {{2, 0}, {0, 2}, {0, 0}});   // node 1 and node 3 swapped

    // Unlike the triangle, a turned quadrilateral keeps its first picked corner as node 1 and
    // reverses the other three.
    auto quad = Pick(ELEM_QU4, {{10, 0}, {10, 2}, {12, 2}, {12, 0}});
    ASSERT_TRUE(quad->IsComplete());
    ExpectNodes(*quad, {{10, 0}, {12, 0}, {12, 2}, {10, 2}});   // 1, 4, 3, 2
    EXPECT_GT(quad->JacobianDeterminant(), 0.0);

    // Three picks give six nodes. The corners, already turned, take places 1, 3 and 5, and each
    // even place is the middle of its neighbours: node 2 is (21, 1), between (22, 0) and (20, 2).
    // Node 6 closes the ring between node 5 and node 1.
    auto tri6 = Pick(ELEM_TRI6, {{20, 0}, {20, 2}, {22, 0}});
    ASSERT_TRUE(tri6->IsComplete());
    EXPECT_EQ(tri6->GetPickedCount(), 6);
    ExpectNodes(*tri6, {{22, 0}, {21, 1}, {20, 2}, {20, 1}, {20, 0}, {21, 0}});

    auto qu8 = Pick(ELEM_QU8, {{30, 0}, {30, 2}, {32, 2}, {32, 0}});
    ASSERT_TRUE(qu8->IsComplete());
    ExpectNodes(*qu8, {{30, 0}, {31, 0}, {32, 0}, {32, 1}, {32, 2}, {31, 2}, {30, 2}, {30, 1}});

    // The ninth node is the centre, here the mean of the four corners, (41, 1). It comes after the
    // outline's eight nodes and is not part of their ring.
    auto qu9 = Pick(ELEM_QU9, {{40, 0}, {40, 2}, {42, 2}, {42, 0}});
    ASSERT_TRUE(qu9->IsComplete());
    EXPECT_EQ(qu9->GetPickedCount(), 9);
    ExpectNodes(*qu9, {{40, 0}, {41, 0}, {42, 0}, {42, 1}, {42, 2}, {41, 2}, {40, 2}, {40, 1}, {41, 1}});
    EXPECT_EQ(qu9->GetCentreNode(), qu9->GetNode(9));
    EXPECT_EQ(qu8->GetCentreNode(), nullptr);
}

TEST_F(ElementPicking, DegenerateCornersLeaveTheElementStuckAndCreateNoNode)
{
    struct Case {
        int type;
        std::initializer_list<XY> corners;
    };
    const Case cases[] = {
        {ELEM_TRI3, {{0, 0}, {1, 1}, {2, 2}}},
        {ELEM_TRI6, {{0, 0}, {1, 0}, {3, 0}}},
        {ELEM_QU4, {{0, 0}, {1, 0}, {2, 0}, {3, 0}}},
        {ELEM_QU8, {{0, 5}, {1, 5}, {2, 5}, {3, 5}}},
        {ELEM_QU9, {{0, 7}, {1, 7}, {2, 7}, {3, 7}}},
    };
    // The last collinear corner is accepted like the others; what it fails to do is complete the
    // element. The element then has its full number of corners, takes no more, and has made no
    // mid-side or centre nodes.
    for (const Case& c : cases) {
        auto e = CreateElement(c.type);
        for (const XY& p : c.corners)
            EXPECT_TRUE(e->AddNode(FindOrAddNode(CPoint3D(p.x, p.y, 0), model.m_nodes), model.m_nodes));
        // Made before the count is taken, so that a change in the count could come only from the
        // refused AddNode below.
        CNode* further = FindOrAddNode(CPoint3D(50, 50, 0), model.m_nodes);
        const size_t nodes = model.m_nodes.size();
        EXPECT_FALSE(e->IsComplete()) << c.type;
        EXPECT_EQ(e->GetPickedCount(), static_cast<int>(c.corners.size())) << c.type;
        EXPECT_EQ(e->GetPendingCount(), 0);
        EXPECT_FALSE(e->AddNode(further, model.m_nodes)) << c.type;
        EXPECT_EQ(model.m_nodes.size(), nodes);
    }
}

// Three clicks on one line at any size and distance from the origin: the
// corners' rounding leaves their determinant non-zero, and the element stays
// stuck, never complete (and so never saved for the solver to refuse).
TEST_F(ElementPicking, CollinearCornersStayStuckWhateverTheirScaleAndOffset)
{
    struct Row {
        double scale, offset;   // offset in units of scale
        double t[3];            // the corners' distances along the line
        XY direction;
    };
    const Row rows[] = {
        {1e-3, 0, {0.3, 0.7, 1.9}, {1, 3}},
        {1e-3, 0.37, {0.3, 0.7, 1.9}, {1, 3}},
        {1e-3, 13.1, {0.3, 0.7, 1.9}, {1, 3}},
        {1e-3, 730.3, {0.3, 0.7, 1.9}, {1, 3}},
        {1, 0, {0.1, 0.7, 1.3}, {1, 3}},
        {1, 0.37, {0.3, 0.7, 1.9}, {1, 3}},
        {1, 13.1, {0.3, 0.7, 1.9}, {1, 3}},
        {1, 730.3, {0.3, 0.7, 1.9}, {1, 3}},
        {1e6, 0, {1.0 / 3, 1.0 / 7, 0.9}, {1, 3}},
        {1e6, 0.37, {1.0 / 3, 1.0 / 7, 0.9}, {1, 3}},
        {1e6, 13.1, {1.0 / 3, 1.0 / 7, 0.9}, {0.7, -0.2}},
        {1e6, 730.3, {1.0 / 3, 1.0 / 7, 0.9}, {0.7, -0.2}},
    };
    for (const Row& r : rows) {
        // The line starts at (o, 0.5 * o), and t steps along direction from there. With scale 1,
        // offset 0 and t = 0.1, 0.7, 1.3 the points are (0.1, 0.3), (0.7, 2.1) and (1.3, 3.9),
        // whose exact determinant is 0.6 * 3.6 - 1.2 * 1.8 = 0.
        const double o = r.offset * r.scale;
        XY p[3];
        for (int i = 0; i < 3; ++i)
            p[i] = {o + r.scale * r.t[i] * r.direction.x, 0.5 * o + r.scale * r.t[i] * r.direction.y};
        const double det = (p[1].x - p[0].x) * (p[2].y - p[0].y) - (p[2].x - p[0].x) * (p[1].y - p[0].y);
        // Keeps the table honest: a row whose determinant came out as exactly zero would pass even
        // with a plain comparison to zero, and would prove nothing about rounding.
        ASSERT_NE(det, 0.0) << "row at scale " << r.scale << ", offset " << r.offset;
        auto tri = Pick(ELEM_TRI3, {p[0], p[1], p[2]});
        // All three corners must have been taken, so the element is incomplete because of its
        // shape and not because a corner was refused as a duplicate.
        EXPECT_EQ(tri->GetPickedCount(), 3) << r.scale << " " << r.offset;
        EXPECT_FALSE(tri->IsComplete()) << r.scale << " " << r.offset << ": determinant " << det;
    }
}

// A thin or tiny triangle that is a real one is complete and counter-
// clockwise, at every scale and offset of the table above.
TEST_F(ElementPicking, ThinAndTinyRealTrianglesAreComplete)
{
    struct Row {
        double scale, offset;
        XY corners[3];   // in units of scale, picked clockwise
    };
    // The thin rows have a determinant of -1e-9 in units of scale squared, small but far above
    // rounding. At scale 1e6 and offset 730.3 the middle corner stands 1e-3 off the line, while
    // doubles near 7.3e8 are about 1.2e-7 apart.
    const Row rows[] = {
        {1e-3, 0, {{0, 0}, {0.5, 1e-9}, {1, 0}}},
        {1e-3, 730.3, {{0, 0}, {0.5, 1e-9}, {1, 0}}},
        {1, 13.1, {{0, 0}, {0.5, 1e-9}, {1, 0}}},
        {1e6, 0.37, {{0, 0}, {0.5, 1e-9}, {1, 0}}},
        {1e6, 730.3, {{0, 0}, {0.5, 1e-9}, {1, 0}}},
        {1e-8, 0, {{0, 0}, {0, 1}, {1, 0}}},   // well shaped, sides of 1e-8
    };
    for (const Row& r : rows) {
        const double o = r.offset * r.scale;
        auto at = [&](int i) { return XY{o + r.scale * r.corners[i].x, o + r.scale * r.corners[i].y}; };
        auto tri = Pick(ELEM_TRI3, {at(0), at(1), at(2)});
        // The row with sides of 1e-8 needs its corners kept apart, while the next test wants 1 and
        // 1.000001 taken as one place. No fixed distance can serve as the tolerance for both.
        ASSERT_TRUE(tri->IsComplete()) << r.scale << " " << r.offset;
        ExpectNodes(*tri, {at(2), at(1), at(0)});
        EXPECT_GT(tri->JacobianDeterminant(), 0.0);
    }
}

TEST_F(ElementPicking, ACornerAtAPlacedCornersPositionIsRefused)
{
    auto quad = CreateElement(ELEM_QU4);
    CNode* a = AddNode(model, 1, 0, 0);
    CNode* b = AddNode(model, 2, 1, 0);
    CNode* c = AddNode(model, 3, 1, 1);
    // AddNode puts a second object in the list even this close to node 2, so the refusal has to
    // come from comparing positions, not pointers.
    CNode* twin = AddNode(model, 4, 1.000001, 0);   // another object at node 2's place
    EXPECT_TRUE(quad->AddNode(a, model.m_nodes));
    EXPECT_TRUE(quad->AddNode(b, model.m_nodes));
    EXPECT_TRUE(quad->AddNode(c, model.m_nodes));
    EXPECT_FALSE(quad->AddNode(twin, model.m_nodes));
    EXPECT_FALSE(quad->AddNode(nullptr, model.m_nodes));
    EXPECT_EQ(quad->GetPickedCount(), 3);
    EXPECT_FALSE(quad->IsComplete());
}

TEST_F(ElementPicking, NeighboursShareTheirMidSideNode)
{
    auto first = Pick(ELEM_TRI6, {{0, 0}, {2, 0}, {0, 2}});
    // Until this call the mid-side nodes are pending: the element holds them and the model's list
    // does not. Adding the element moves them into the list, which gives three corners and three
    // mid-side nodes.
    model.AddPickedElement(*first);
    const size_t after = model.m_nodes.size();
    EXPECT_EQ(after, 6u);
    // The second triangle on the side (2, 0)-(0, 2) reuses node (1, 1).
    auto second = Pick(ELEM_TRI6, {{2, 0}, {2, 2}, {0, 2}});
    ASSERT_TRUE(second->IsComplete());
    EXPECT_EQ(second->GetPendingCount(), 2);
    CElemTri3* added = model.AddPickedElement(*second);
    EXPECT_EQ(model.m_nodes.size(), after + 1 + 2);   // corner (2, 2) and two mid-side nodes
    // The test is for the same object in both elements. Two nodes at equal coordinates would look
    // right but leave the triangles unconnected.
    const CNode* shared = FindNodeAt(model.m_nodes, CPoint3D(1, 1, 0));
    EXPECT_TRUE(model.m_elements.front()->HasNode(shared));
    EXPECT_TRUE(added->HasNode(shared));

    auto q1 = Pick(ELEM_QU8, {{10, 0}, {12, 0}, {12, 2}, {10, 2}});
    model.AddPickedElement(*q1);
    // Counted before the second pick, which itself adds the corners (14, 0) and (14, 2). The three
    // pending nodes are (13, 0), (14, 1) and (13, 2); (12, 1) is reused from the first element.
    const size_t before = model.m_nodes.size();
    auto q2 = Pick(ELEM_QU8, {{12, 0}, {14, 0}, {14, 2}, {12, 2}});
    EXPECT_EQ(q2->GetPendingCount(), 3);
    model.AddPickedElement(*q2);
    EXPECT_EQ(model.m_nodes.size(), before + 2 + 3);
    // New nodes are numbered in the order they joined the list.
    int n = 0;
    for (const auto& node : model.m_nodes)
        EXPECT_EQ(node->nNumber, ++n);
}

TEST_F(ElementPicking, DecliningAnElementLeavesNoOrphanAndKeepsPickedNodes)
{
    // An existing free node with a load and a support is picked as a corner.
    CNode* loaded = AddNode(model, 1, 2, 2);
    loaded->dFy = -5;
    loaded->bFixX = 1;
    // All the corners the loop picks exist before the count, so FindOrAddNode adds none later and
    // the count of five must hold throughout.
    for (XY p : {XY{0, 0}, XY{4, 0}, XY{4, 4}, XY{0, 4}})
        FindOrAddNode(CPoint3D(p.x, p.y, 0), model.m_nodes);
    const size_t clicked = model.m_nodes.size();
    for (int type : {ELEM_TRI3, ELEM_TRI6, ELEM_QU4, ELEM_QU8, ELEM_QU9}) {
        auto e = CreateElement(type);
        const bool quad = type == ELEM_QU4 || type == ELEM_QU8 || type == ELEM_QU9;
        e->AddNode(FindOrAddNode(CPoint3D(0, 0, 0), model.m_nodes), model.m_nodes);
        e->AddNode(FindOrAddNode(CPoint3D(4, 0, 0), model.m_nodes), model.m_nodes);
        if (quad)
            e->AddNode(FindOrAddNode(CPoint3D(4, 4, 0), model.m_nodes), model.m_nodes);
        // For the quadrilaterals this fourth corner lies on the straight line from (4, 4) to (0,
        // 0). The shape still has a positive area of 8, so it completes, unlike four corners on
        // one line.
        e->AddNode(loaded, model.m_nodes);
        ASSERT_TRUE(e->IsComplete()) << type;
        // The view's answer "No" to the overlap question.
        EXPECT_TRUE(e->RemoveLastNode(model.m_elements, model.m_nodes));
        EXPECT_FALSE(e->IsComplete());
        EXPECT_EQ(e->GetPickedCount(), quad ? 3 : 2) << type;
        EXPECT_EQ(e->GetPendingCount(), 0);
        EXPECT_EQ(model.m_nodes.size(), clicked) << type;   // no mid-side node left behind
        EXPECT_EQ(FindNodeAt(model.m_nodes, CPoint3D(2, 2, 0)), loaded);
        // Picking goes on with another corner.
        EXPECT_TRUE(e->AddNode(FindOrAddNode(CPoint3D(0, 4, 0), model.m_nodes), model.m_nodes));
        // Completing with (0, 4) puts a mid-side node of the six-node triangle and the centre of
        // the nine-node element at (2, 2), where the loaded node already stands. Reset must then
        // let go of that node without deleting it.
        EXPECT_TRUE(e->IsComplete());
        e->Reset();
        EXPECT_TRUE(e->IsEmpty());
        EXPECT_EQ(model.m_nodes.size(), clicked) << type;
    }
    EXPECT_EQ(loaded->dFy, -5);
}

TEST_F(ElementPicking, AfterAMergeNoElementOrSidePointsAtTheDeletedNode)
{
    CNode* a = AddNode(model, 1, 0, 0);
    AddNode(model, 2, 2, 0);
    AddNode(model, 3, 2, 2);
    AddNode(model, 4, 0, 2);
    AddNode(model, 5, 1, 0);
    AddNode(model, 6, 2, 1);
    AddNode(model, 7, 1, 2);
    AddNode(model, 8, 0, 1);
    CNode* twin = AddNode(model, 9, 2, 0.001);
    // The numbers are the element, its material set and its nodes in ring order, so place 3 of
    // this element is node 2.
    AddElement(model, ELEM_QU8, "1 1 1 5 2 6 3 7 4 8");
    AddElement(model, ELEM_TRI3, "2 1 2 9 3");
    ASSERT_EQ(model.ResolveAll(), nullptr);
    CNode* two = model.m_elements.front()->GetNode(3);
    model.m_sides.push_back(std::make_unique<CSide>(model.m_elements.back().get(), 1));
    ASSERT_EQ(model.m_sides.back()->pNode2, twin);

    // The first node is deleted and the second takes its place. The triangle 2, 9, 3 then names
    // node 2 twice, and the next merge does the same to the eight-node element with node 8.
    model.MergeNodes(twin, two);
    model.MergeNodes(a, model.m_elements.front()->GetNode(8));
    // Every pointer still reaches a live node (AddressSanitizer would stop a
    // read of a deleted one).
    double sum = 0;
    for (const auto& e : model.m_elements) {
        for (int i = 1; i <= e->GetNodeCount(); ++i)
            sum += e->GetNode(i)->dX;
    }
    for (const auto& s : model.m_sides)
        sum += s->pNode1->dX + s->pNode2->dX;
    EXPECT_GT(sum, 0);
    EXPECT_EQ(model.m_sides.back()->pNode2, two);
    // A side keeps the node's number beside the pointer, and both have to follow the merge.
    EXPECT_EQ(model.m_sides.back()->nNode2, 2);
    EXPECT_EQ(model.m_nodes.size(), 7u);
    for (const auto& e : model.m_elements) {
        for (int i = 1; i <= e->GetNodeCount(); ++i)
            EXPECT_NE(e->GetNode(i), nullptr);
    }
}

TEST_F(ElementPicking, NodesByPositionAndNeighbours)
{
    auto tri = Pick(ELEM_TRI3, {{0, 0}, {1, 0}, {0, 1}});
    EXPECT_EQ(tri->GetNode(0), nullptr);
    EXPECT_EQ(tri->GetNode(4), nullptr);
    EXPECT_EQ(tri->GetNode9(), nullptr);
    EXPECT_EQ(tri->GetPrevNode(tri->GetNode1()), tri->GetNode3());
    EXPECT_EQ(tri->GetNextNode(tri->GetNode3()), tri->GetNode1());
    EXPECT_EQ(tri->GetPrevNode(nullptr), nullptr);

    auto qu9 = Pick(ELEM_QU9, {{5, 0}, {7, 0}, {7, 2}, {5, 2}});
    // The ring wraps at the eighth node, not the ninth. The centre has no neighbours on it, so
    // both directions answer null.
    EXPECT_EQ(qu9->GetPrevNode(qu9->GetNode1()), qu9->GetNode8());
    EXPECT_EQ(qu9->GetNextNode(qu9->GetNode8()), qu9->GetNode1());
    EXPECT_EQ(qu9->GetPrevNode(qu9->GetCentreNode()), nullptr);
    EXPECT_EQ(qu9->GetNextNode(qu9->GetCentreNode()), nullptr);
}

TEST_F(ElementPicking, OnlyTwoCompleteTrianglesOnTheSameCornersAreTheSame)
{
    auto a = Pick(ELEM_TRI3, {{0, 0}, {1, 0}, {0, 1}});
    // The corners are separate objects, start from another corner and are slightly off in one
    // coordinate, so a match shows that neither pointers nor the starting corner count.
    auto b = CreateElement(ELEM_TRI3);
    b->AddNode(AddNode(model, 90, 0, 1.000001), model.m_nodes);
    b->AddNode(AddNode(model, 91, 0, 0), model.m_nodes);
    EXPECT_FALSE(a->SameAsTri3(*b));   // b is not complete yet
    b->AddNode(AddNode(model, 92, 1, 0), model.m_nodes);
    EXPECT_TRUE(a->SameAsTri3(*b));
    // Even compared with itself a quadrilateral is not the same, since the comparison holds for
    // triangles alone.
    auto q = Pick(ELEM_QU4, {{0, 0}, {1, 0}, {1, 1}, {0, 1}});
    EXPECT_FALSE(q->SameAsTri3(*q));
}

} // namespace
