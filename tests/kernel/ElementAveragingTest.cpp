// Averaging copies: Gauss-point values carried to the nodes.
#include "ElementTestFixtures.h"
#include "FemElementAvg.h"

#include <gtest/gtest.h>

namespace {

class ElementAveragingTest : public ::testing::TestWithParam<int> {};

TEST_P(ElementAveragingTest, CopyKeepsTheElement)
{
    MappedElement m(GetParam(), [](double xi, double eta) {
        return std::make_pair(1.0 + xi, 2.0 * eta);
    });
    auto copy = MakeAveragingCopy(*m.element);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->nType, GetParam());
    EXPECT_EQ(copy->nNumber, m.element->nNumber);
    EXPECT_EQ(copy->pCoordinates, &m.coords);
    for (int k = 1; k <= copy->nNodes; ++k)
        EXPECT_EQ(copy->pNodes[k], k);
    EXPECT_NEAR(copy->GetJacobianDeterminant(1), m.element->GetJacobianDeterminant(1), 1e-15);
}

// A field constant over the element reaches every node unchanged, with one
// count per node.
TEST_P(ElementAveragingTest, ConstantFieldReachesEveryNode)
{
    MappedElement m(GetParam(), [](double xi, double eta) {
        return std::make_pair(3.0 * xi + 0.5 * eta, eta - 0.2 * xi);
    });
    auto copy = MakeAveragingCopy(*m.element);
    const int n = copy->nNodes;
    CMatrix sums(4, n);
    const double value[3] = {120.0, -35.5, 7.25};
    AccumulateExtrapolated(*copy, sums, [&](int) {
        CVector v(3);
        for (int c = 1; c <= 3; ++c)
            v(c) = value[c - 1];
        return v;
    });
    for (int k = 1; k <= n; ++k) {
        for (int c = 1; c <= 3; ++c)
            EXPECT_NEAR(sums(c, k), value[c - 1], 1e-11) << "node " << k << " component " << c;
        EXPECT_EQ(sums(4, k), 1.0);
    }
}

// A field of the degree the Gauss points resolve (linear for the 6-node
// triangle, biquadratic for 3 x 3, in natural coordinates) is extrapolated
// exactly to the nodes. (The 3-node triangle's single point resolves
// constants only; the 4-node element weights by its shape functions.)
class ElementExtrapolationTest : public ::testing::TestWithParam<int> {};

TEST_P(ElementExtrapolationTest, ResolvedFieldIsExtrapolatedExactly)
{
    const int type = GetParam();
    const auto field = [type](double xi, double eta) {
        double f = 2.0 + 3.0 * xi - 1.5 * eta;
        if (type == ELEM_QU8 || type == ELEM_QU9)
            f += 0.75 * xi * eta;
        if (type == ELEM_QU8 || type == ELEM_QU9)
            f += 0.5 * xi * xi - 0.25 * eta * eta * xi + 0.125 * xi * xi * eta * eta;
        return f;
    };
    MappedElement m(type, [](double xi, double eta) { return std::make_pair(xi, eta); });
    auto copy = MakeAveragingCopy(*m.element);
    CMatrix sums(4, copy->nNodes);
    AccumulateExtrapolated(*copy, sums, [&](int g) {
        CVector v(3);
        v(1) = field(copy->pGaussPoints[g].x, copy->pGaussPoints[g].y);
        v(2) = -v(1);
        return v;
    });
    const std::vector<NaturalNode> nodes = NaturalNodes(type);
    for (int k = 1; k <= copy->nNodes; ++k) {
        const double exact = field(nodes[k - 1].xi, nodes[k - 1].eta);
        EXPECT_NEAR(sums(1, k), exact, 1e-12) << "node " << k;
        EXPECT_NEAR(sums(2, k), -exact, 1e-12) << "node " << k;
        EXPECT_NEAR(sums(3, k), 0.0, 1e-12) << "node " << k;
    }
}

INSTANTIATE_TEST_SUITE_P(PlaneElements, ElementAveragingTest, ::testing::ValuesIn(kPlaneTypes));
INSTANTIATE_TEST_SUITE_P(PlaneElements, ElementExtrapolationTest,
                         ::testing::Values(ELEM_TRI6, ELEM_QU8, ELEM_QU9));

// The 4-node copy adds sum_g N_k(g) v(g): with a = 1/sqrt(3), the point
// nearest node k weighs (1 + a)^2 / 4, the two beside it 1/6 each and the
// far one (1 - a)^2 / 4. A field equal to xi therefore reaches node k as
// xi_k a^2 = xi_k / 3, and one equal to xi eta as xi_k eta_k / 9.
TEST(ElementAveraging, FourNodeCopyAddsTheShapeFunctionWeightedSum)
{
    MappedElement m(ELEM_QU4, [](double xi, double eta) { return std::make_pair(xi, eta); });
    auto copy = MakeAveragingCopy(*m.element);
    CMatrix sums(4, 4);
    AccumulateExtrapolated(*copy, sums, [&](int g) {
        CVector v(3);
        v(1) = copy->pGaussPoints[g].x;
        v(2) = copy->pGaussPoints[g].x * copy->pGaussPoints[g].y;
        v(3) = 5.0;
        return v;
    });
    const double xi[4] = {-1.0, 1.0, 1.0, -1.0};
    const double eta[4] = {-1.0, -1.0, 1.0, 1.0};
    for (int k = 1; k <= 4; ++k) {
        EXPECT_NEAR(sums(1, k), xi[k - 1] / 3.0, 1e-14) << "node " << k;
        EXPECT_NEAR(sums(2, k), xi[k - 1] * eta[k - 1] / 9.0, 1e-14) << "node " << k;
        EXPECT_NEAR(sums(3, k), 5.0, 1e-14) << "node " << k;
        EXPECT_EQ(sums(4, k), 1.0);
    }
}

// Two 3-node triangles sharing the diagonal of the unit square: nodes 2 and
// 4 receive both values and count 2, nodes 1 and 3 one each.
TEST(ElementAveraging, LinearTrianglesAddAtSharedNodes)
{
    CMatrix coords(4, 2);
    coords(2, 1) = 1.0;
    coords(3, 1) = 1.0; coords(3, 2) = 1.0;
    coords(4, 2) = 1.0;
    const int first[3] = {1, 2, 4};
    const int second[3] = {2, 3, 4};
    CFemTri3 a(1, &coords, first, nullptr);
    CFemTri3 b(2, &coords, second, nullptr);
    CMatrix sums(4, 4);
    const double va = 10.0, vb = 30.0;
    for (CFemTri3* t : {&a, &b}) {
        auto copy = MakeAveragingCopy(*t);
        const double v = t == &a ? va : vb;
        AccumulateExtrapolated(*copy, sums, [v](int g) {
            EXPECT_EQ(g, 1);
            CVector out(3);
            out(1) = v;
            out(2) = 2 * v;
            out(3) = 3 * v;
            return out;
        });
    }
    const double expected[4] = {va, va + vb, vb, va + vb};
    const double counts[4] = {1, 2, 1, 2};
    for (int n = 1; n <= 4; ++n) {
        EXPECT_DOUBLE_EQ(sums(1, n), expected[n - 1]);
        EXPECT_DOUBLE_EQ(sums(3, n), 3 * expected[n - 1]);
        EXPECT_DOUBLE_EQ(sums(4, n), counts[n - 1]);
    }
}

TEST(ElementAveraging, WeightsOfEachNodeSumToOne)
{
    for (int type : kPlaneTypes) {
        auto e = NewPlaneElement(type, 1, nullptr, nullptr);
        const CMatrix W = GaussToNodeWeights(*e);
        for (int k = 1; k <= e->nNodes; ++k) {
            double sum = 0.0;
            for (int g = 1; g <= e->nGaussPoints; ++g)
                sum += W(k, g);
            EXPECT_NEAR(sum, 1.0, 1e-12) << type << " node " << k;
        }
    }
}

TEST(ElementAveraging, NoCopyOfSideElements)
{
    CFemLine3 side(1, nullptr, nullptr, nullptr);
    EXPECT_EQ(MakeAveragingCopy(side), nullptr);
}

} // namespace
