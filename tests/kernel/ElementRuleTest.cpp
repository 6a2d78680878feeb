// Gauss rules of the plane elements: type codes and sizes, weights, the
// polynomial degree each rule integrates exactly, and the one-dimensional
// indices and weights the step dialogs walk.
#include "ElementTestFixtures.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>

namespace {

double Factorial(int n)
{
    double f = 1.0;
    for (int i = 2; i <= n; ++i)
        f *= i;
    return f;
}

// Exact integral of xi^a eta^b over the reference domain.
double ExactMonomial(int type, int a, int b)
{
    if (IsTriangle(type))
        return Factorial(a) * Factorial(b) / Factorial(a + b + 2);
    const auto line = [](int p) { return p % 2 == 1 ? 0.0 : 2.0 / (p + 1); };
    return line(a) * line(b);
}

double RuleMonomial(CFemElement& e, int a, int b)
{
    double sum = 0.0;
    for (int g = 1; g <= e.nGaussPoints; ++g)
        sum += e.pWeights[g] * std::pow(e.pGaussPoints[g].x, a) * std::pow(e.pGaussPoints[g].y, b);
    return sum;
}

struct RuleCase {
    int type;
    int nodes;
    int points;
    double area;
    // Triangles: exact for total degree <= degree; quadrilaterals: exact for
    // degree <= degree in each variable.
    int degree;
};

class ElementRuleTest : public ::testing::TestWithParam<RuleCase> {};

TEST_P(ElementRuleTest, SizesAndWeights)
{
    const RuleCase c = GetParam();
    auto e = NewPlaneElement(c.type, 3, nullptr, nullptr);
    EXPECT_EQ(e->nType, c.type);
    EXPECT_EQ(e->nNodes, c.nodes);
    EXPECT_EQ(e->nGaussPoints, c.points);
    EXPECT_EQ(e->nDimensions, 2);
    EXPECT_EQ(e->nComponents, 3);
    EXPECT_EQ(e->nNumber, 3);
    EXPECT_EQ(e->gaussValues.GetRows(), c.points);
    EXPECT_EQ(e->gaussValues.GetCols(), 3);

    double sum = 0.0;
    for (int g = 1; g <= e->nGaussPoints; ++g) {
        EXPECT_GT(e->pWeights[g], 0.0);
        sum += e->pWeights[g];
    }
    EXPECT_NEAR(sum, c.area, 1e-14);
}

TEST_P(ElementRuleTest, IntegratesItsDegreeExactly)
{
    const RuleCase c = GetParam();
    auto e = NewPlaneElement(c.type, 1, nullptr, nullptr);
    for (int a = 0; a <= c.degree; ++a) {
        for (int b = 0; b <= c.degree; ++b) {
            if (IsTriangle(c.type) && a + b > c.degree)
                continue;
            // The rule constants are decimals of 15 digits.
            EXPECT_NEAR(RuleMonomial(*e, a, b), ExactMonomial(c.type, a, b), 1e-14)
                << "xi^" << a << " eta^" << b;
        }
    }
    // One degree more is beyond the rule.
    const int over = c.degree + 1;
    EXPECT_GT(std::fabs(RuleMonomial(*e, over + (over % 2), 0) -
                        ExactMonomial(c.type, over + (over % 2), 0)),
              1e-6);
}

INSTANTIATE_TEST_SUITE_P(PlaneElements, ElementRuleTest,
                         ::testing::Values(RuleCase{ELEM_TRI3, 3, 1, 0.5, 1},
                                           RuleCase{ELEM_TRI6, 6, 3, 0.5, 2},
                                           RuleCase{ELEM_QU4, 4, 4, 4.0, 3},
                                           RuleCase{ELEM_QU8, 8, 9, 4.0, 5},
                                           RuleCase{ELEM_QU9, 9, 9, 4.0, 5}));

TEST(ElementRule, ConstantsAsPrinted)
{
    CFemTri6 tri6(1, nullptr, nullptr, nullptr);
    EXPECT_EQ(tri6.pGaussPoints[1].x, 0.6666666666666666);
    EXPECT_EQ(tri6.pGaussPoints[1].y, 0.16666666666666666);
    EXPECT_EQ(tri6.pGaussPoints[2].y, 0.6666666666666666);
    EXPECT_EQ(tri6.pGaussPoints[3].x, 0.16666666666666666);

    CFemQu4 qu4(1, nullptr, nullptr, nullptr);
    EXPECT_EQ(qu4.pGaussPoints[1].x, -0.577350269189626);
    EXPECT_EQ(qu4.pGaussPoints[3].y, 0.577350269189626);

    CFemQu9 qu9(1, nullptr, nullptr, nullptr);
    EXPECT_EQ(qu9.pGaussPoints[1].x, -0.774596669241483);
    EXPECT_EQ(qu9.pGaussPoints[6].x, 0.774596669241483);
    EXPECT_EQ(qu9.pGaussPoints[6].y, 0.0);
    EXPECT_EQ(qu9.pGaussPoints[8].y, 0.774596669241483);
    EXPECT_EQ(qu9.pWeights[1], 0.308641975308642);
    EXPECT_EQ(qu9.pWeights[4], 0.49382716049382713);
    EXPECT_EQ(qu9.pWeights[5], qu9.dWeightMiddle * qu9.dWeightMiddle);
}

TEST(ElementRule, OneDimensionalWeightsAndIndices)
{
    CFemQu4 qu4(1, nullptr, nullptr, nullptr);
    CFemQu8 qu8(1, nullptr, nullptr, nullptr);
    CFemQu9 qu9(1, nullptr, nullptr, nullptr);
    CFemTri6 tri6(1, nullptr, nullptr, nullptr);

    for (int i = 1; i <= 4; ++i)
        EXPECT_EQ(qu4.GetGaussWeight(i), 1.0);
    for (CFemElement* e : {static_cast<CFemElement*>(&qu8), static_cast<CFemElement*>(&qu9)}) {
        EXPECT_DOUBLE_EQ(e->GetGaussWeight(1), 5.0 / 9);
        EXPECT_DOUBLE_EQ(e->GetGaussWeight(2), 8.0 / 9);
        EXPECT_DOUBLE_EQ(e->GetGaussWeight(3), 5.0 / 9);
        EXPECT_DOUBLE_EQ(e->GetGaussWeight(9), 5.0 / 9);
    }
    EXPECT_DOUBLE_EQ(tri6.GetGaussWeight(2), 1.0 / 6);

    // The 2 x 2 rule runs counter-clockwise; the 3 x 3 rule row by row.
    const int qu4Pairs[4][2] = {{1, 1}, {2, 1}, {2, 2}, {1, 2}};
    for (int g = 1; g <= 4; ++g) {
        const int i = qu4Pairs[g - 1][0];
        const int j = qu4Pairs[g - 1][1];
        EXPECT_EQ(qu4.GetGaussPointIndex(i, j), g);
        // The pair names the point's positions along xi and eta.
        EXPECT_EQ(qu4.pGaussPoints[g].x > 0, i == 2);
        EXPECT_EQ(qu4.pGaussPoints[g].y > 0, j == 2);
    }
    EXPECT_EQ(qu4.GetGaussPointIndex(2, 3), 0);
    EXPECT_EQ(qu4.GetGaussPointIndex(0, 1), 0);

    for (int j = 1; j <= 3; ++j) {
        for (int i = 1; i <= 3; ++i) {
            const int g = qu9.GetGaussPointIndex(i, j);
            EXPECT_EQ(g, 3 * (j - 1) + i);
            EXPECT_EQ(qu8.GetGaussPointIndex(i, j), g);
            EXPECT_DOUBLE_EQ(qu9.pWeights[g], qu9.GetGaussWeight(i) * qu9.GetGaussWeight(j));
        }
    }
    EXPECT_EQ(qu9.GetGaussPointIndex(3, 2), 6);
    EXPECT_EQ(qu9.GetGaussPointIndex(2, 3), 8);
    EXPECT_EQ(qu9.GetGaussPointIndex(4, 1), 0);

    // Elements without a tensor rule answer the first index.
    EXPECT_EQ(tri6.GetGaussPointIndex(3, 2), 3);
}

TEST(ElementRule, SideNodesRunCounterClockwise)
{
    struct Case {
        int type;
        std::vector<std::array<int, 3>> sides;
    };
    const Case cases[] = {
        {ELEM_TRI3, {{1, 2, 0}, {2, 3, 0}, {3, 1, 0}}},
        {ELEM_TRI6, {{1, 2, 3}, {3, 4, 5}, {5, 6, 1}}},
        {ELEM_QU4, {{1, 2, 0}, {2, 3, 0}, {3, 4, 0}, {4, 1, 0}}},
        {ELEM_QU8, {{1, 2, 3}, {3, 4, 5}, {5, 6, 7}, {7, 8, 1}}},
        {ELEM_QU9, {{1, 2, 3}, {3, 4, 5}, {5, 6, 7}, {7, 8, 1}}},
    };
    for (const Case& c : cases) {
        auto e = NewPlaneElement(c.type, 1, nullptr, nullptr);
        const int count = static_cast<int>(c.sides.size());
        for (int s = 1; s <= count; ++s) {
            int a = -1, b = -1, m = -1;
            e->GetSideNodes(s, &a, &b, &m);
            EXPECT_EQ(a, c.sides[s - 1][0]) << c.type << " side " << s;
            EXPECT_EQ(b, c.sides[s - 1][1]) << c.type << " side " << s;
            EXPECT_EQ(m, c.sides[s - 1][2]) << c.type << " side " << s;
        }
        // Beyond the last side: the 2-node-side elements clear c only, the
        // others write nothing.
        int a = -1, b = -1, m = -1;
        e->GetSideNodes(count + 1, &a, &b, &m);
        const bool straight = c.type == ELEM_TRI3 || c.type == ELEM_QU4;
        EXPECT_EQ(a, -1);
        EXPECT_EQ(b, -1);
        EXPECT_EQ(m, straight ? 0 : -1);
    }
}

} // namespace
