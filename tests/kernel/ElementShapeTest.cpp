// Shape functions and their local derivatives of the five plane elements.
#include "ElementTestFixtures.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

const double kTol = 1e-13;

class ElementShapeTest : public ::testing::TestWithParam<int> {
protected:
    void SetUp() override { element = NewPlaneElement(GetParam(), 1, nullptr, nullptr); }

    // Sample points inside (and on the border of) the reference domain.
    std::vector<NaturalNode> SamplePoints() const
    {
        if (IsTriangle(GetParam()))
            return {{0.1, 0.2}, {1.0 / 3, 1.0 / 3}, {0.7, 0.05}, {0.0, 0.0}, {0.25, 0.75}};
        return {{0.3, -0.7}, {0.0, 0.0}, {-0.9, 0.4}, {1.0, 1.0}, {0.55, 0.2}};
    }

    std::unique_ptr<CFemElement> element;
};

TEST_P(ElementShapeTest, KroneckerAtNodes)
{
    const std::vector<NaturalNode> nodes = NaturalNodes(GetParam());
    ASSERT_EQ(element->nNodes, static_cast<int>(nodes.size()));
    for (int k = 1; k <= element->nNodes; ++k) {
        const CVector& N = *element->ShapeFunctions(nodes[k - 1].xi, nodes[k - 1].eta);
        for (int m = 1; m <= element->nNodes; ++m)
            EXPECT_NEAR(N(m), m == k ? 1.0 : 0.0, kTol) << "N" << m << " at node " << k;
    }
}

TEST_P(ElementShapeTest, PartitionOfUnityAndDerivativeRowsSumToZero)
{
    for (const NaturalNode& p : SamplePoints()) {
        const CVector& N = *element->ShapeFunctions(p.xi, p.eta);
        double sum = 0.0;
        for (int k = 1; k <= element->nNodes; ++k)
            sum += N(k);
        EXPECT_NEAR(sum, 1.0, kTol);

        const CMatrix& dN = *element->ShapeDerivatives(p.xi, p.eta);
        for (int row = 1; row <= 2; ++row) {
            double dsum = 0.0;
            for (int k = 1; k <= element->nNodes; ++k)
                dsum += dN(row, k);
            EXPECT_NEAR(dsum, 0.0, kTol) << "row " << row;
        }
    }
}

// The derivative tables agree with central differences of the functions.
TEST_P(ElementShapeTest, DerivativesMatchTheFunctions)
{
    const double h = 1e-6;
    for (const NaturalNode& p : SamplePoints()) {
        const CMatrix dN = *element->ShapeDerivatives(p.xi, p.eta);
        for (int k = 1; k <= element->nNodes; ++k) {
            const double nxp = (*element->ShapeFunctions(p.xi + h, p.eta))(k);
            const double nxm = (*element->ShapeFunctions(p.xi - h, p.eta))(k);
            const double nep = (*element->ShapeFunctions(p.xi, p.eta + h))(k);
            const double nem = (*element->ShapeFunctions(p.xi, p.eta - h))(k);
            EXPECT_NEAR(dN(1, k), (nxp - nxm) / (2 * h), 1e-8) << "dN" << k << "/dxi";
            EXPECT_NEAR(dN(2, k), (nep - nem) / (2 * h), 1e-8) << "dN" << k << "/deta";
        }
    }
}

// The functions reproduce the natural coordinates themselves (completeness
// of degree 1), so an element maps its reference domain onto itself.
TEST_P(ElementShapeTest, InterpolatesLinearFieldsExactly)
{
    const std::vector<NaturalNode> nodes = NaturalNodes(GetParam());
    for (const NaturalNode& p : SamplePoints()) {
        const CVector& N = *element->ShapeFunctions(p.xi, p.eta);
        double xi = 0.0, eta = 0.0;
        for (int k = 1; k <= element->nNodes; ++k) {
            xi += N(k) * nodes[k - 1].xi;
            eta += N(k) * nodes[k - 1].eta;
        }
        EXPECT_NEAR(xi, p.xi, kTol);
        EXPECT_NEAR(eta, p.eta, kTol);
    }
}

INSTANTIATE_TEST_SUITE_P(PlaneElements, ElementShapeTest, ::testing::ValuesIn(kPlaneTypes));

TEST(ElementShapeValues, KnownValues)
{
    CFemTri6 tri6(1, nullptr, nullptr, nullptr);
    const CVector& n6 = *tri6.ShapeFunctions(1.0 / 3, 1.0 / 3);
    const double expected6[6] = {-1.0 / 9, 4.0 / 9, -1.0 / 9, 4.0 / 9, -1.0 / 9, 4.0 / 9};
    for (int k = 1; k <= 6; ++k)
        EXPECT_NEAR(n6(k), expected6[k - 1], kTol) << k;

    CFemQu8 qu8(1, nullptr, nullptr, nullptr);
    const CVector& n8 = *qu8.ShapeFunctions(0.0, 0.0);
    for (int k = 1; k <= 8; ++k)
        EXPECT_NEAR(n8(k), k % 2 == 1 ? -0.25 : 0.5, kTol) << k;

    CFemQu9 qu9(1, nullptr, nullptr, nullptr);
    const CVector& n9 = *qu9.ShapeFunctions(0.0, 0.0);
    for (int k = 1; k <= 9; ++k)
        EXPECT_NEAR(n9(k), k == 9 ? 1.0 : 0.0, kTol) << k;

    CFemQu4 qu4(1, nullptr, nullptr, nullptr);
    const double a = -0.577350269189626;
    const CVector& n4 = *qu4.ShapeFunctions(a, a);
    const double expected4[4] = {0.622008467928146, 0.166666666666667, 0.044658198738520,
                                 0.166666666666667};
    for (int k = 1; k <= 4; ++k)
        EXPECT_NEAR(n4(k), expected4[k - 1], 1e-14) << k;
}

TEST(ElementShapeValues, ElementWithoutNumberHasOnlyItsRule)
{
    CFemTri3 holder(0, nullptr, nullptr, nullptr);
    EXPECT_FALSE(holder.HasWorkObjects());
    EXPECT_EQ(holder.ShapeFunctions(0.2, 0.2), nullptr);
    EXPECT_EQ(holder.GetJacobian(1), nullptr);
    EXPECT_EQ(holder.nGaussPoints, 1);
    EXPECT_DOUBLE_EQ(holder.pWeights[1], 0.5);
    EXPECT_DOUBLE_EQ(holder.pGaussPoints[1].z, 1.0 / 3);

    CFemQu8 qu8(0, nullptr, nullptr, nullptr);
    EXPECT_EQ(qu8.ShapeDerivatives(0.0, 0.0), nullptr);
    EXPECT_EQ(qu8.GetGlobalDerivatives(1), nullptr);
    EXPECT_DOUBLE_EQ(qu8.GetJacobianDeterminant(1), 0.0);
}

} // namespace
