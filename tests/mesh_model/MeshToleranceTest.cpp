/*
 * Checks that two values count as equal by their relative difference, and that looking a node up
 * by its point follows the same rule, adding a node only when none coincides.
 */
#include "MeshGeometry.h"
#include "Node.h"

#include <gtest/gtest.h>

TEST(MeshTolerance, NearlyEqualIsRelative)
{
    struct Case {
        double a, b;
        bool equal;
    } cases[] = {
        {0.0, 0.0, true},
        {0.0, 1e-12, false},        // relative difference 2
        {1.0, 1.000001, true},
        {1.0, 1.0001, false},
        {1e6, 1e6 + 1.0, true},     // 1e-6 relative
        {2.5, -2.5, false},
        {1e-9, -1e-9, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(IsNearlyEqual(c.a, c.b), c.equal) << c.a << " " << c.b;
}

TEST(MeshTolerance, FindOrAddNodeReusesACoincidingNodeAndAppendsANewOne)
{
    CNodeList nodes;
    CNode* a = FindOrAddNode(CPoint3D(1.0, 2.0, 0.0), nodes);
    EXPECT_EQ(a->nNumber, 1);
    EXPECT_EQ(FindOrAddNode(CPoint3D(1.000001, 2.000001, 0.0), nodes), a);
    // At 0 the test is relative too: a tiny offset is another node.
    CNode* b = FindOrAddNode(CPoint3D(0.0, 0.0, 0.0), nodes);
    CNode* c = FindOrAddNode(CPoint3D(1e-12, 0.0, 0.0), nodes);
    EXPECT_NE(b, c);
    // The reused node took no number: the first point got 1, the origin 2, and this one 3.
    EXPECT_EQ(c->nNumber, 3);
    EXPECT_EQ(nodes.size(), 3u);
    EXPECT_EQ(nodes.back().get(), c);
}
