// The element stiffness dialog's numbers and geometry, without a window: the
// Gauss-point terms it shows against the kernel's element matrix and against
// rigid-body motion, the Gauss-point pairs, and the maps between reference
// and world coordinates of its pictures.
#include "FemElement.h"
#include "ModelTestSupport.h"
#include "StiffnessTerms.h"
#include "StiffnessTypes.h"
#include "TriangleMap.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

namespace {

using modeltest::Mesh;
using modeltest::Node;

// One distorted element of each type (counter-clockwise, straight sides for
// the triangles, mid-side nodes off the middle for the quadratic ones), on a
// material of thickness 0.2 so that t takes part.
Mesh OneElement(int nodes)
{
    Mesh m;
    switch (nodes) {
    case 3:
        m.nodes = {{0.1, 0.0}, {2.3, 0.4}, {0.7, 1.9}};
        break;
    case 6:
        m.nodes = {{0.0, 0.0}, {1.0, 0.1}, {2.0, 0.2}, {1.2, 1.1}, {0.4, 2.0}, {0.2, 1.0}};
        break;
    case 4:
        m.nodes = {{0.0, 0.0}, {2.0, 0.3}, {2.4, 1.8}, {-0.2, 1.5}};
        break;
    case 8:
        m.nodes = {{0.0, 0.0}, {1.0, 0.1}, {2.0, 0.3}, {2.3, 1.0}, {2.4, 1.8},
                   {1.1, 1.7}, {-0.2, 1.5}, {-0.05, 0.8}};
        break;
    default:
        m.nodes = {{0.0, 0.0}, {1.0, 0.1}, {2.0, 0.3}, {2.3, 1.0}, {2.4, 1.8},
                   {1.1, 1.7}, {-0.2, 1.5}, {-0.05, 0.8}, {1.05, 0.9}};
        break;
    }
    std::vector<int> element;
    for (int k = 1; k <= nodes; ++k)
        element.push_back(k);
    m.elements = {element};
    m.supports = {{1, 11}, {2, 1}};
    m.materials = {{2.1e5, 0.3, 0.2, 0.0}};
    return m;
}

double MaxAbs(const CMatrix& m)
{
    double v = 0.0;
    for (int i = 1; i <= m.GetRows(); ++i)
        for (int j = 1; j <= m.GetCols(); ++j)
            v = std::max(v, std::fabs(m(i, j)));
    return v;
}

} // namespace

// For every element type and every block, the terms of the Gauss points add
// up to the block of the element matrix; the matrix put together from those
// sums yields no force for the rigid motions of the plane.
TEST(StiffnessTerms, PointTermsSumToTheBlockAndResistNoRigidMotion)
{
    for (int nodes : {3, 6, 4, 8, 9}) {
        SCOPED_TRACE(nodes);
        Mesh mesh = OneElement(nodes);
        std::unique_ptr<CFemProblem> p = modeltest::ReadMesh(mesh);
        ASSERT_EQ(p->bError, 0) << p->strError.c_str();
        CStiffnessTerms terms(p.get(), 1);
        ASSERT_NE(terms.Element(), nullptr);
        const int ngp = terms.Element()->nGaussPoints;
        const double scale = MaxAbs(terms.ElementMatrix());
        ASSERT_GT(scale, 0.0);

        CMatrix summed(2 * nodes, 2 * nodes);
        for (int i = 1; i <= nodes; ++i)
            for (int j = 1; j <= nodes; ++j) {
                CMatrix sum(2, 2);
                for (int k = 1; k <= ngp; ++k)
                    sum = sum + terms.PointTerm(i, j, k);
                const CMatrix block = terms.Block(i, j);
                for (int a = 1; a <= 2; ++a)
                    for (int b = 1; b <= 2; ++b) {
                        EXPECT_NEAR(sum(a, b), block(a, b), 1e-12 * scale) << i << "," << j;
                        summed(2 * (i - 1) + a, 2 * (j - 1) + b) = sum(a, b);
                    }
            }

        // Translations along x and y and the small rotation about the origin.
        std::vector<std::vector<double>> motions(3, std::vector<double>(2 * nodes));
        for (int k = 0; k < nodes; ++k) {
            motions[0][2 * k] = 1.0;
            motions[1][2 * k + 1] = 1.0;
            motions[2][2 * k] = -mesh.nodes[k].y;
            motions[2][2 * k + 1] = mesh.nodes[k].x;
        }
        for (const auto& u : motions)
            for (int r = 1; r <= 2 * nodes; ++r) {
                double f = 0.0;
                for (int c = 1; c <= 2 * nodes; ++c)
                    f += summed(r, c) * u[c - 1];
                EXPECT_NEAR(f, 0.0, 1e-9 * scale);
            }
    }
}

// The factor of a point is |J| W t; a thickness of zero is left out, and a
// point outside the rule contributes nothing.
TEST(StiffnessTerms, FactorTakesThicknessOnlyWhenPositive)
{
    Mesh mesh = OneElement(3);
    std::unique_ptr<CFemProblem> thick = modeltest::ReadMesh(mesh);
    mesh.materials[0].thickness = 0.0;
    std::unique_ptr<CFemProblem> thin = modeltest::ReadMesh(mesh);
    CStiffnessTerms a(thick.get(), 1), b(thin.get(), 1);
    // Twice the area of the triangle, times the weight 1/2.
    const double twiceArea = (2.3 - 0.1) * (1.9 - 0.0) - (0.7 - 0.1) * (0.4 - 0.0);
    EXPECT_NEAR(b.Factor(1), twiceArea * 0.5, 1e-12);
    EXPECT_NEAR(a.Factor(1), twiceArea * 0.5 * 0.2, 1e-12);
    EXPECT_DOUBLE_EQ(a.Thickness(), 0.2);
    EXPECT_DOUBLE_EQ(b.Thickness(), 0.0);
    EXPECT_EQ(a.Factor(0), 0.0);
    EXPECT_EQ(a.Factor(2), 0.0);
    EXPECT_EQ(MaxAbs(a.PointTerm(1, 1, 2)), 0.0);
    // A bad element number leaves an empty set of terms.
    CStiffnessTerms none(thick.get(), 2);
    EXPECT_EQ(none.Element(), nullptr);
    EXPECT_EQ(none.Factor(1), 0.0);
}

TEST(StiffnessTypes, GaussPairsFollowTheElementsNumbering)
{
    std::unique_ptr<CFemProblem> p4 = modeltest::ReadMesh(OneElement(4));
    std::unique_ptr<CFemProblem> p8 = modeltest::ReadMesh(OneElement(8));
    struct Case {
        bool quad;
        int ngp, k, first, second;
    };
    const Case cases[] = {
        {false, 1, 1, 1, 0}, {false, 3, 3, 3, 0},
        {true, 4, 1, 1, 1}, {true, 4, 2, 2, 1}, {true, 4, 3, 2, 2}, {true, 4, 4, 1, 2},
        {true, 9, 1, 1, 1}, {true, 9, 3, 3, 1}, {true, 9, 4, 1, 2}, {true, 9, 8, 2, 3}, {true, 9, 9, 3, 3},
    };
    for (const Case& c : cases) {
        int first = -7, second = -7;
        ASSERT_TRUE(GaussPairOfPoint(c.quad, c.ngp, c.k, first, second)) << c.ngp << " " << c.k;
        EXPECT_EQ(first, c.first) << c.ngp << " " << c.k;
        EXPECT_EQ(second, c.second) << c.ngp << " " << c.k;
        // The element turns the pair back into the same point.
        if (c.quad) {
            CFemElement* e = (c.ngp == 4 ? p4 : p8)->elements[0];
            EXPECT_EQ(e->GetGaussPointIndex(first, second), c.k);
        }
    }
    // Nothing past the last point or before the first, triangles included.
    for (Case c : {Case{false, 1, 2, 0, 0}, Case{false, 3, 0, 0, 0}, Case{true, 4, 5, 0, 0},
                   Case{true, 9, 10, 0, 0}, Case{true, 9, -1, 0, 0}}) {
        int first = 7, second = 7;
        EXPECT_FALSE(GaussPairOfPoint(c.quad, c.ngp, c.k, first, second)) << c.ngp << " " << c.k;
        EXPECT_EQ(first, 7);
        EXPECT_EQ(second, 7);
    }
}

// The table of element types agrees with the kernel's elements: node count,
// rule, and reference coordinates at which each node's own shape function is
// one.
TEST(StiffnessTypes, ReferenceNodesAreTheKernelsNodes)
{
    for (int nodes : {3, 6, 4, 8, 9}) {
        SCOPED_TRACE(nodes);
        std::unique_ptr<CFemProblem> p = modeltest::ReadMesh(OneElement(nodes));
        CFemElement* e = p->elements[0];
        const CStiffnessType& t = StiffnessType(nodes);
        EXPECT_EQ(t.nNodes, nodes);
        ASSERT_EQ(static_cast<int>(t.localNodes.size()), nodes);
        EXPECT_EQ(t.bQuad, nodes == 4 || nodes == 8 || nodes == 9);
        for (int m = 1; m <= nodes; ++m) {
            const CVector& N = *e->ShapeFunctions(t.localNodes[m - 1].x, t.localNodes[m - 1].y);
            for (int k = 1; k <= nodes; ++k)
                EXPECT_NEAR(N(k), k == m ? 1.0 : 0.0, 1e-12) << m << " " << k;
        }
        if (nodes != 3) {
            EXPECT_EQ(static_cast<int>(t.shapePictures.size()), nodes);
        }
        // One grid size for the three looks; the cells divide it.
        EXPECT_EQ(t.nGridSize, nodes <= 6 && nodes != 4 ? 150 : nodes == 4 ? 148 : 144);
    }
    EXPECT_EQ(StiffnessType(5).nNodes, 8);  // an unknown element: the 8-node row
}

// Reference <-> world maps: each inverts the other, triangles exactly
// everywhere; quadrilaterals meet without a jump on the diagonal from the
// first corner to the third and agree with the element on a parallelogram.
TEST(TriangleMap, LocalAndGlobalMapsInvertEachOther)
{
    const CTriangleMap tri(CPoint3D(0.1, 0.0, 0), CPoint3D(2.3, 0.4, 0), CPoint3D(0.7, 1.9, 0));
    for (CPoint3D local : {CPoint3D(0, 0, 0), CPoint3D(1, 0, 0), CPoint3D(0, 1, 0), CPoint3D(0.2, 0.3, 0),
                           CPoint3D(-0.5, 1.4, 0)}) {
        const CPoint3D world = TriangleLocalToGlobal(tri, local);
        const CPoint3D back = TriangleGlobalToLocal(tri, world);
        EXPECT_NEAR(back.x, local.x, 1e-12);
        EXPECT_NEAR(back.y, local.y, 1e-12);
    }
    const CPoint3D corner = TriangleLocalToGlobal(tri, CPoint3D(1, 0, 0));
    EXPECT_NEAR(corner.x, 2.3, 1e-12);
    EXPECT_NEAR(corner.y, 0.4, 1e-12);

    // A general quadrilateral (corners 1..4).
    const CPoint3D q[4] = {{0.0, 0.0, 0}, {2.0, 0.3, 0}, {2.4, 1.8, 0}, {-0.2, 1.5, 0}};
    const CTriangleMap first(q[0], q[1], q[2]), second(q[2], q[3], q[0]);
    for (CPoint3D local : {CPoint3D(-1, -1, 0), CPoint3D(1, -1, 0), CPoint3D(1, 1, 0), CPoint3D(-1, 1, 0),
                           CPoint3D(0.3, -0.6, 0), CPoint3D(-0.7, 0.2, 0), CPoint3D(1.5, -1.4, 0)}) {
        const CPoint3D world = QuadLocalToGlobal(first, second, local);
        const CPoint3D back = QuadGlobalToLocal(first, second, world);
        EXPECT_NEAR(back.x, local.x, 1e-12);
        EXPECT_NEAR(back.y, local.y, 1e-12);
    }
    for (int k = 0; k < 4; ++k) {
        const CPoint3D c = QuadLocalToGlobal(first, second, StiffnessType(4).localNodes[k]);
        EXPECT_NEAR(c.x, q[k].x, 1e-12);
        EXPECT_NEAR(c.y, q[k].y, 1e-12);
    }
    // Just either side of the diagonal: no jump.
    const CPoint3D above = QuadLocalToGlobal(first, second, CPoint3D(0.2, 0.2 + 1e-9, 0));
    const CPoint3D below = QuadLocalToGlobal(first, second, CPoint3D(0.2 + 1e-9, 0.2, 0));
    EXPECT_NEAR(above.x, below.x, 1e-8);
    EXPECT_NEAR(above.y, below.y, 1e-8);

    // A parallelogram: the two-triangle map is the element's own mapping.
    Mesh m;
    m.nodes = {{0.0, 0.0}, {2.0, 0.5}, {2.6, 2.0}, {0.6, 1.5}};
    m.elements = {{1, 2, 3, 4}};
    m.supports = {{1, 11}};
    std::unique_ptr<CFemProblem> p = modeltest::ReadMesh(m);
    CFemElement* e = p->elements[0];
    const CPoint3D c1(0, 0, 0), c2(2.0, 0.5, 0), c3(2.6, 2.0, 0), c4(0.6, 1.5, 0);
    const CTriangleMap pf(c1, c2, c3), ps(c3, c4, c1);
    for (int g = 1; g <= e->nGaussPoints; ++g) {
        const CElemPoint at = e->GetGaussPointPosition(g);
        const CPoint3D mine = QuadLocalToGlobal(pf, ps, CPoint3D(e->pGaussPoints[g].x, e->pGaussPoints[g].y, 0));
        EXPECT_NEAR(mine.x, at.x, 1e-12);
        EXPECT_NEAR(mine.y, at.y, 1e-12);
    }
}
