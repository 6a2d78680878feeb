// Nodal strains and stresses: projection and averaging.
#include "ModelTestSupport.h"
#include "ScriptedPrompt.h"
#include "StringTable.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace modeltest;

namespace {

Node Distorted(int i, int j) {
    static const double dx[3][3] = {{0, 0.1, 0}, {0.05, -0.2, 0.1}, {0, 0.15, 0}};
    static const double dy[3][3] = {{0, -0.05, 0}, {0.1, 0.18, -0.1}, {0, 0.05, 0}};
    Node n{1.5 * i, 1.0 * j};
    if (i > 0 && i < 3 && j > 0 && j < 3) {
        n.x += dx[i - 1][j - 1];
        n.y += dy[i - 1][j - 1];
    }
    return n;
}

struct NodalValues : testing::Test {
    CScriptedPrompt prompt;
    NodalValues() { prompt.SetTable(SolverString); }

    // The model of mesh with the displacement field (u(x, y), v(x, y)) put
    // in place of a solution.
    template <class Field>
    std::unique_ptr<CFemProblem> WithField(Mesh mesh, Field field) {
        mesh.supports = {{1, 11}};
        auto p = ReadMesh(mesh);
        EXPECT_EQ(p->bError, 0) << p->GetErrorText().GetText();
        for (int n = 1; n <= p->nPoints; ++n) {
            const Node d = field(p->coordinates(n, 1), p->coordinates(n, 2));
            p->u(2 * n - 1) = d.x;
            p->u(2 * n) = d.y;
        }
        return p;
    }
};

TEST_F(NodalValues, LinearStressFieldProjectsExactlyOntoQuadraticMeshes) {
    // u = x², v = x y: strains (2x, x, y) are linear, and the quadratic
    // elements represent the field exactly (the 8-node element only where its
    // mapping is affine: on parallelograms); so must their projections.
    auto parallelogram = [](int i, int j) { return Node{1.5 * i + 0.3 * j, 1.0 * j}; };
    for (Shape shape : {Shape::Tri6, Shape::Qu8, Shape::Qu9}) {
        for (int nx : {1, 3}) {
            Mesh mesh = shape == Shape::Qu8 ? StructuredMesh(shape, nx, nx, parallelogram)
                                            : StructuredMesh(shape, nx, nx, Distorted);
            auto p = WithField(mesh, [](double x, double y) { return Node{x * x, x * y}; });
            const CMatrix strains = p->ProjectNodalStrains();
            const CMatrix stresses = p->ProjectNodalStresses();
            const CMatrix D = p->GetConstitutiveMatrix(1);
            ASSERT_EQ(strains.GetRows(), 3);
            ASSERT_EQ(strains.GetCols(), p->nPoints);
            for (int n = 1; n <= p->nPoints; ++n) {
                const double x = p->coordinates(n, 1), y = p->coordinates(n, 2);
                const double e[3] = {2 * x, x, y};
                for (int c = 1; c <= 3; ++c) {
                    EXPECT_NEAR(strains(c, n), e[c - 1], 1e-10)
                        << int(shape) << " nodes, " << nx << " cells, node " << n;
                    const double s = D(c, 1) * e[0] + D(c, 2) * e[1] + D(c, 3) * e[2];
                    EXPECT_NEAR(stresses(c, n), s, 1e-7);
                }
            }
        }
    }
    EXPECT_TRUE(prompt.shown.empty());  // no singular projection matrix
}

TEST_F(NodalValues, ProjectionOfLinearElementsKeepsAConstantField) {
    for (Shape shape : {Shape::Tri3, Shape::Qu4}) {
        Mesh mesh = StructuredMesh(shape, 3, 3, Distorted);
        auto p = WithField(mesh, [](double x, double y) {
            return Node{1e-3 * x - 2e-3 * y, 3e-3 * y};
        });
        const CMatrix strains = p->ProjectNodalStrains();
        for (int n = 1; n <= p->nPoints; ++n) {
            EXPECT_NEAR(strains(1, n), 1e-3, 1e-15);
            EXPECT_NEAR(strains(2, n), 3e-3, 1e-15);
            EXPECT_NEAR(strains(3, n), -2e-3, 1e-15);
        }
    }
}

TEST_F(NodalValues, ProjectionComponentsAreIndependent) {
    // v = 0 and u = y²: only the shear strain is non-zero; its rows alone
    // carry values.
    Mesh mesh = StructuredMesh(Shape::Qu9, 2, 2, Distorted);
    auto p = WithField(mesh, [](double x, double y) { return Node{y * y, 0.0}; });
    const CMatrix strains = p->ProjectNodalStrains();
    for (int n = 1; n <= p->nPoints; ++n) {
        EXPECT_NEAR(strains(1, n), 0.0, 1e-13);
        EXPECT_NEAR(strains(2, n), 0.0, 1e-13);
        EXPECT_NEAR(strains(3, n), 2 * p->coordinates(n, 2), 1e-10);
    }
}

TEST_F(NodalValues, AveragingDividesBySharedContributions) {
    // Two triangles with different constant strains: shared nodes take the
    // mean (count 2), the others their own element's value (count 1).
    Mesh mesh;
    mesh.nodes = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    mesh.elements = {{1, 2, 3}, {1, 3, 4}};
    auto p = WithField(mesh, [](double x, double y) {
        // Piecewise linear: u = x on the lower triangle (y <= x), u = y above.
        return Node{std::fmin(x, y) == y ? x : y, 0.0};
    });
    const CVector e1 = p->ComputeStrainAtGaussPoint(1, 1);
    const CVector e2 = p->ComputeStrainAtGaussPoint(2, 1);
    const CMatrix avg = p->AverageNodalStrains();
    ASSERT_EQ(avg.GetRows(), 4);
    EXPECT_EQ(avg(4, 1), 2.0);
    EXPECT_EQ(avg(4, 2), 1.0);
    EXPECT_EQ(avg(4, 3), 2.0);
    EXPECT_EQ(avg(4, 4), 1.0);
    for (int c = 1; c <= 3; ++c) {
        EXPECT_NEAR(avg(c, 1), (e1(c) + e2(c)) / 2, 1e-15);
        EXPECT_NEAR(avg(c, 2), e1(c), 1e-15);
        EXPECT_NEAR(avg(c, 4), e2(c), 1e-15);
    }
    // Stress at a Gauss point is D times the strain there.
    for (int type : {1, 2}) {
        mesh.problemType = type;
        auto q = WithField(mesh, [](double x, double y) { return Node{0.3 * x, -0.1 * x + 0.2 * y}; });
        const CVector strain = q->ComputeStrainAtGaussPoint(2, 1);
        const CVector stress = q->ComputeStressAtGaussPoint(2, 1);
        const CMatrix D = q->GetConstitutiveMatrix(1);
        const CVector expected = D.MultiplyVector(strain);
        for (int c = 1; c <= 3; ++c)
            EXPECT_NEAR(stress(c), expected(c), 1e-12);
    }
}

} // namespace
