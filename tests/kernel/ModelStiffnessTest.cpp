// Constitutive matrices and element stiffness matrices.
#include "ModelTestSupport.h"
#include "ScriptedPrompt.h"
#include "StringTable.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

using namespace modeltest;

namespace {

// Numerical rank by Gaussian elimination with full pivoting; pivots below
// tolerance times the largest entry count as zero.
int Rank(CMatrix a, double tolerance = 1e-9) {
    const int n = a.GetRows();
    double largest = 0.0;
    for (int i = 1; i <= n; ++i)
        for (int j = 1; j <= n; ++j)
            largest = std::max(largest, std::fabs(a(i, j)));
    std::vector<bool> rowUsed(n + 1), colUsed(n + 1);
    int rank = 0;
    for (int step = 0; step < n; ++step) {
        int pr = 0, pc = 0;
        double best = 0.0;
        for (int i = 1; i <= n; ++i)
            for (int j = 1; j <= n; ++j)
                if (!rowUsed[i] && !colUsed[j] && std::fabs(a(i, j)) > best) {
                    best = std::fabs(a(i, j));
                    pr = i;
                    pc = j;
                }
        if (best <= tolerance * largest)
            break;
        ++rank;
        rowUsed[pr] = colUsed[pc] = true;
        for (int i = 1; i <= n; ++i) {
            if (rowUsed[i])
                continue;
            const double factor = a(i, pc) / a(pr, pc);
            for (int j = 1; j <= n; ++j)
                a(i, j) -= factor * a(pr, j);
        }
    }
    return rank;
}

// One distorted element of each type: a general straight-sided
// quadrilateral (or a triangle cut from it).
Node Corner(int i, int j) {
    static const Node c[2][2] = {{{0.1, -0.2}, {0.3, 1.7}}, {{2.2, 0.15}, {1.9, 1.4}}};
    return c[i][j];
}

struct ModelStiffness : testing::Test {
    CScriptedPrompt prompt;
    ModelStiffness() { prompt.SetTable(SolverString); }

    std::unique_ptr<CFemProblem> OneCell(Shape shape, int problemType, double thickness) {
        Mesh mesh = StructuredMesh(shape, 1, 1, Corner);
        mesh.problemType = problemType;
        mesh.materials = {{1000.0, 0.3, thickness, 0.0}};
        mesh.supports = {{1, 11}};
        auto p = ReadMesh(mesh);
        EXPECT_EQ(p->bError, 0) << p->GetErrorText().GetText();
        return p;
    }
};

TEST_F(ModelStiffness, ConstitutiveMatricesMatchClosedForms) {
    struct Case {
        int type;
        double nu;
        double d11, d12, d33;
    } cases[] = {
        {1, 0.25, 16.0 / 15.0, 4.0 / 15.0, 0.4},
        {2, 0.25, 1.2, 0.4, 0.4},
        {1, 0.0, 1.0, 0.0, 0.5},
        {2, 0.0, 1.0, 0.0, 0.5},
    };
    for (const Case& c : cases) {
        Mesh mesh = StructuredMesh(Shape::Tri3, 1, 1, Corner);
        mesh.problemType = c.type;
        mesh.materials = {{1.0, c.nu, 1.0, 0.0}};
        mesh.supports = {{1, 11}};
        auto p = ReadMesh(mesh);
        ASSERT_EQ(p->bError, 0);
        const CMatrix D = p->GetConstitutiveMatrix(1);
        EXPECT_NEAR(D(1, 1), c.d11, 1e-15) << c.type << " " << c.nu;
        EXPECT_NEAR(D(2, 2), c.d11, 1e-15);
        EXPECT_NEAR(D(1, 2), c.d12, 1e-15);
        EXPECT_NEAR(D(2, 1), c.d12, 1e-15);
        EXPECT_NEAR(D(3, 3), c.d33, 1e-15);
        EXPECT_EQ(D(1, 3), 0.0);
        EXPECT_EQ(D(3, 2), 0.0);
        EXPECT_EQ(p->nCurrentMaterial, 1);
    }
}

TEST_F(ModelStiffness, SymmetricWithRankTwoNMinusThreeAndRigidModesFree) {
    for (Shape shape : {Shape::Tri3, Shape::Qu4, Shape::Tri6, Shape::Qu8, Shape::Qu9}) {
        for (int type : {1, 2}) {
            auto p = OneCell(shape, type, 1.0);
            const int e = p->nElements;  // the last element; triangles come in pairs
            const CMatrix Ke = p->ComputeElementStiffness(e);
            const CFemElement& element = *p->elements[e - 1];
            const int n = element.nNodes;
            ASSERT_EQ(Ke.GetRows(), 2 * n);
            double largest = 0.0;
            for (int i = 1; i <= 2 * n; ++i)
                for (int j = 1; j <= 2 * n; ++j)
                    largest = std::max(largest, std::fabs(Ke(i, j)));
            for (int i = 1; i <= 2 * n; ++i)
                for (int j = 1; j < i; ++j)
                    EXPECT_NEAR(Ke(i, j), Ke(j, i), 1e-13 * largest);
            EXPECT_EQ(Rank(Ke), 2 * n - 3) << n << " nodes, type " << type;

            // Translations and the rotation about the origin cost no energy.
            for (int mode = 0; mode < 3; ++mode) {
                CVector d(2 * n);
                for (int k = 1; k <= n; ++k) {
                    const int node = element.pNodes[k];
                    const double x = p->coordinates(node, 1), y = p->coordinates(node, 2);
                    d(2 * k - 1) = mode == 0 ? 1.0 : mode == 1 ? 0.0 : -y;
                    d(2 * k) = mode == 0 ? 0.0 : mode == 1 ? 1.0 : x;
                }
                const CVector force = Ke.MultiplyVector(d);
                for (int k = 1; k <= 2 * n; ++k)
                    EXPECT_NEAR(force(k), 0.0, 1e-12 * largest) << "mode " << mode;
            }
            EXPECT_EQ(p->nCurrentElement, e);
        }
    }
}

TEST_F(ModelStiffness, UnitTriangleMatchesHandComputation) {
    // Triangle (0,0), (1,0), (0,1), unit thickness: Ke = 1/2 Bᵀ D B with
    // B = [[-1,0,1,0,0,0],[0,-1,0,0,0,1],[-1,-1,0,1,1,0]].
    Mesh mesh;
    mesh.nodes = {{0, 0}, {1, 0}, {0, 1}};
    mesh.elements = {{1, 2, 3}};
    mesh.supports = {{1, 11}};
    mesh.materials = {{1.0, 0.25, 1.0, 0.0}};
    auto p = ReadMesh(mesh);
    ASSERT_EQ(p->bError, 0);
    const CMatrix Ke = p->ComputeElementStiffness(1);
    const double B[3][6] = {{-1, 0, 1, 0, 0, 0}, {0, -1, 0, 0, 0, 1}, {-1, -1, 0, 1, 1, 0}};
    const double D[3][3] = {{16.0 / 15, 4.0 / 15, 0}, {4.0 / 15, 16.0 / 15, 0}, {0, 0, 0.4}};
    for (int i = 0; i < 6; ++i)
        for (int j = 0; j < 6; ++j) {
            double k = 0.0;
            for (int a = 0; a < 3; ++a)
                for (int b = 0; b < 3; ++b)
                    k += B[a][i] * D[a][b] * B[b][j];
            EXPECT_NEAR(Ke(i + 1, j + 1), 0.5 * k, 1e-14);
        }
}

TEST_F(ModelStiffness, ThicknessScalesTheStiffnessAndMustBePositive) {
    auto one = OneCell(Shape::Qu8, 1, 1.0);
    auto two = OneCell(Shape::Qu8, 1, 2.0);
    const CMatrix k1 = one->ComputeElementStiffness(1);
    const CMatrix k2 = two->ComputeElementStiffness(1);
    for (int i = 1; i <= 16; ++i)
        for (int j = 1; j <= 16; ++j)
            EXPECT_NEAR(k2(i, j), 2.0 * k1(i, j), 1e-10);
    // Stiffness and self weight would disagree on any other thickness.
    for (double t : {0.0, -3.0}) {
        Mesh mesh = StructuredMesh(Shape::Qu8, 1, 1, Corner);
        mesh.materials = {{1000.0, 0.3, t, 0.0}};
        mesh.supports = {{1, 11}};
        auto refused = ReadMesh(mesh);
        EXPECT_EQ(refused->bError, 1);
        EXPECT_EQ(refused->GetErrorText().GetText().rfind("Error en los datos del material 1:\nEl espesor", 0), 0u);
    }
}

} // namespace
