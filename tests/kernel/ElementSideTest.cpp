// The 2- and 3-node side elements that carry distributed loads.
#include "ElementTestFixtures.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

TEST(ElementSide, RulesAndWorkObjects)
{
    CFemLine2 line2(4, nullptr, nullptr, nullptr);
    EXPECT_EQ(line2.nType, ELEM_LINE2);
    EXPECT_EQ(line2.nNodes, 2);
    EXPECT_EQ(line2.nGaussPoints, 2);
    EXPECT_EQ(line2.pGaussPoints[1].x, -0.577350269189626);
    EXPECT_EQ(line2.pGaussPoints[2].x, 0.577350269189626);
    EXPECT_EQ(line2.pWeights[1], 1.0);
    EXPECT_EQ(line2.pWeights[2], 1.0);
    EXPECT_EQ(line2.pDN, nullptr);
    EXPECT_EQ(line2.pJ, nullptr);
    EXPECT_EQ(line2.pDXY, nullptr);

    CFemLine3 line3(4, nullptr, nullptr, nullptr);
    EXPECT_EQ(line3.nType, ELEM_LINE3);
    EXPECT_EQ(line3.nNodes, 3);
    EXPECT_EQ(line3.nGaussPoints, 2);
    EXPECT_EQ(line3.pGaussPoints[1].x, -0.577350269189626);
    EXPECT_EQ(line3.pGaussPoints[2].x, 0.577350269189626);
    EXPECT_EQ(line3.pWeights[1], 1.0);
    EXPECT_EQ(line3.pWeights[2], 1.0);
    for (CFemElement* e : {static_cast<CFemElement*>(&line2), static_cast<CFemElement*>(&line3)}) {
        EXPECT_EQ(e->pGaussPoints[1].y, 0.0);
        EXPECT_EQ(e->pGaussPoints[1].z, 0.0);
        EXPECT_EQ(e->SetNode(0, 1), 0);
        EXPECT_EQ(e->SetNode(e->nNodes + 1, 1), 0);
        EXPECT_EQ(e->SetNode(e->nNodes, 12), 1);
        EXPECT_EQ(e->pNodes[e->nNodes], 12);
        EXPECT_EQ(e->Draw(nullptr, nullptr), 0);
    }

    CFemLine3 holder(0, nullptr, nullptr, nullptr);
    EXPECT_EQ(holder.LineShapeFunctions(0.0), nullptr);
    EXPECT_EQ(holder.GetLineTangent(0.0), nullptr);
}

TEST(ElementSide, ShapeFunctionsAndDerivatives)
{
    CFemLine2 line2(1, nullptr, nullptr, nullptr);
    const CVector& n2 = *line2.LineShapeFunctions(0.0);
    EXPECT_DOUBLE_EQ(n2(1), 0.5);
    EXPECT_DOUBLE_EQ(n2(2), 0.5);
    for (double xi : {-1.0, 0.3}) {
        const CVector& d2 = *line2.LineShapeDerivatives(xi);
        EXPECT_DOUBLE_EQ(d2(1), -0.5);
        EXPECT_DOUBLE_EQ(d2(2), 0.5);
    }

    CFemLine3 line3(1, nullptr, nullptr, nullptr);
    const double at[3] = {-1.0, 0.0, 1.0};
    for (int node = 1; node <= 3; ++node) {
        const CVector& n3 = *line3.LineShapeFunctions(at[node - 1]);
        for (int k = 1; k <= 3; ++k)
            EXPECT_DOUBLE_EQ(n3(k), k == node ? 1.0 : 0.0);
    }
    const CVector& d3 = *line3.LineShapeDerivatives(0.0);
    EXPECT_DOUBLE_EQ(d3(1), -0.5);
    EXPECT_DOUBLE_EQ(d3(2), 0.0);
    EXPECT_DOUBLE_EQ(d3(3), 0.5);
    const double h = 1e-6, xi = 0.37;
    const CVector d = *line3.LineShapeDerivatives(xi);
    for (int k = 1; k <= 3; ++k) {
        const double up = (*line3.LineShapeFunctions(xi + h))(k);
        const double down = (*line3.LineShapeFunctions(xi - h))(k);
        EXPECT_NEAR(d(k), (up - down) / (2 * h), 1e-9);
    }
}

// A linear load q(xi) = q1 N1 + q2 N2 along a 2-node side: its consistent
// shares are the integrals of Nk q over xi in [-1, 1], (2 q1 + q2)/3 and
// (q1 + 2 q2)/3 (L/2 per unit xi makes them L(2 q1 + q2)/6 and L(q1 + 2 q2)/6).
// The 3-node side's two points integrate cubics exactly.
TEST(ElementSide, RulesIntegrateTheirLoads)
{
    CFemLine2 line2(1, nullptr, nullptr, nullptr);
    const double q1 = 3.0, q2 = -7.5;
    double share[2] = {0.0, 0.0};
    for (int g = 1; g <= line2.nGaussPoints; ++g) {
        const CVector& N = *line2.LineShapeFunctions(line2.pGaussPoints[g].x);
        const double q = N(1) * q1 + N(2) * q2;
        share[0] += line2.pWeights[g] * N(1) * q;
        share[1] += line2.pWeights[g] * N(2) * q;
    }
    EXPECT_NEAR(share[0], (2 * q1 + q2) / 3, 1e-14);
    EXPECT_NEAR(share[1], (q1 + 2 * q2) / 3, 1e-14);

    CFemLine3 line3(1, nullptr, nullptr, nullptr);
    double cubic = 0.0;  // integral of 1 + 2 xi + 3 xi^2 + 4 xi^3 over [-1, 1] is 4
    for (int g = 1; g <= line3.nGaussPoints; ++g) {
        const double x = line3.pGaussPoints[g].x;
        cubic += line3.pWeights[g] * (1 + 2 * x + 3 * x * x + 4 * x * x * x);
    }
    EXPECT_NEAR(cubic, 4.0, 1e-14);
}

TEST(ElementSide, Tangents)
{
    CMatrix coords(3, 2);
    coords(1, 1) = 0; coords(1, 2) = 0;
    coords(2, 1) = 1; coords(2, 2) = 0;
    coords(3, 1) = 2; coords(3, 2) = 0;
    const int nodes[3] = {1, 2, 3};
    CFemLine3 straight(1, &coords, nodes, nullptr);
    for (double xi : {-1.0, 0.2, 0.2, 1.0}) {
        const CVector& t = *straight.GetLineTangent(xi);
        EXPECT_DOUBLE_EQ(t(1), 1.0);
        EXPECT_DOUBLE_EQ(t(2), 0.0);
    }

    // x = 1 + xi, y = 1 - xi^2 through (0, 0), (1, 1), (2, 0).
    coords(2, 2) = 1.0;
    for (double xi : {-0.8, 0.0, 0.5}) {
        const CVector& t = *straight.GetLineTangent(xi);
        EXPECT_NEAR(t(1), 1.0, 1e-15);
        EXPECT_NEAR(t(2), -2.0 * xi, 1e-15);
    }

    const int ends[2] = {1, 3};
    CFemLine2 line2(1, &coords, ends, nullptr);
    const CVector& t2 = *line2.GetLineTangent(0.4);
    EXPECT_DOUBLE_EQ(t2(1), 1.0);
    EXPECT_DOUBLE_EQ(t2(2), 0.0);
}

TEST(ElementSide, LoadValuesFromTheAttachedTables)
{
    // Two loaded sides of three nodes; entry (s, i) = 10 s + i.
    CMatrix normal(2, 3), tangential(2, 3);
    for (int s = 1; s <= 2; ++s) {
        for (int i = 1; i <= 3; ++i) {
            normal(s, i) = 10.0 * s + i;
            tangential(s, i) = -(10.0 * s + i);
        }
    }
    CFemLine3 side(2, nullptr, nullptr, nullptr);
    EXPECT_EQ(side.GetSideLoad1(1), 0.0);  // nothing attached yet
    ASSERT_EQ(side.SetSideLoadTable1(&normal), 1);
    ASSERT_EQ(side.SetSideLoadTable2(&tangential), 1);
    for (int i = 1; i <= 3; ++i) {
        EXPECT_EQ(side.GetSideLoad1(i), 20.0 + i);
        EXPECT_EQ(side.GetSideLoad2(i), -(20.0 + i));
    }
    EXPECT_EQ(side.GetSideLoad1(0), 0.0);
    EXPECT_EQ(side.GetSideLoad1(4), 0.0);
    EXPECT_EQ(side.GetSideLoad2(4), 0.0);

    // A side number beyond the table reads the table's error cell.
    CFemLine2 beyond(3, nullptr, nullptr, nullptr);
    beyond.SetSideLoadTable1(&normal);
    EXPECT_EQ(beyond.GetSideLoad1(1), -1.0);
}

} // namespace
