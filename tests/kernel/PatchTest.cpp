// Constant-strain patch test: every element type on a distorted mesh, in
// plane stress and plane strain. The boundary nodes get the displacements of
// a linear field; the free interior nodes must take that field exactly and
// every Gauss point must carry the stress D·ε of its constant strain.
#include "ModelTestSupport.h"
#include "ScriptedPrompt.h"
#include "StringTable.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

using namespace modeltest;

namespace {

// Corners of a 3 x 3 patch over [0, 3]² with its four interior corners
// moved, so that no element is a parallelogram.
Node PatchCorner(int i, int j) {
    static const double dx[4] = {0.21, -0.13, 0.17, -0.24};
    static const double dy[4] = {-0.16, 0.27, 0.12, -0.09};
    Node n{double(i), double(j)};
    if (i >= 1 && i <= 2 && j >= 1 && j <= 2) {
        const int k = (i - 1) + 2 * (j - 1);
        n.x += dx[k];
        n.y += dy[k];
    }
    return n;
}

// u = a0 + a1 x + a2 y, v = b0 + b1 x + b2 y.
constexpr double a0 = 1e-3, a1 = 2e-3, a2 = -1.5e-3;
constexpr double b0 = -2e-3, b1 = 0.5e-3, b2 = 3e-3;
double FieldU(const Node& n) { return a0 + a1 * n.x + a2 * n.y; }
double FieldV(const Node& n) { return b0 + b1 * n.x + b2 * n.y; }

bool OnBoundary(const Node& n) {
    return n.x == 0.0 || n.x == 3.0 || n.y == 0.0 || n.y == 3.0;
}

// Closed-form stresses of the constant strain (a1, b2, a2 + b1).
void ExpectedStress(int problemType, double E, double nu, double s[3]) {
    const double exx = a1, eyy = b2, gxy = a2 + b1;
    if (problemType == 1) {
        const double c = E / (1 - nu * nu);
        s[0] = c * (exx + nu * eyy);
        s[1] = c * (nu * exx + eyy);
        s[2] = c * (1 - nu) / 2 * gxy;
    } else {
        const double c = E / ((1 + nu) * (1 - 2 * nu));
        s[0] = c * ((1 - nu) * exx + nu * eyy);
        s[1] = c * (nu * exx + (1 - nu) * eyy);
        s[2] = c * (1 - 2 * nu) / 2 * gxy;
    }
}

struct PatchCase {
    Shape shape;
    int problemType;
};

std::string CaseName(const testing::TestParamInfo<PatchCase>& info) {
    return "Nodes" + std::to_string(int(info.param.shape)) +
           (info.param.problemType == 1 ? "PlaneStress" : "PlaneStrain");
}

class PatchTest : public testing::TestWithParam<PatchCase> {};

TEST_P(PatchTest, LinearFieldIsReproducedExactly) {
    CScriptedPrompt prompt;
    prompt.SetTable(SolverString);
    Mesh mesh = StructuredMesh(GetParam().shape, 3, 3, PatchCorner);
    mesh.problemType = GetParam().problemType;
    mesh.materials = {{2000.0, 0.3, 0.5, 0.0}};
    for (std::size_t n = 0; n < mesh.nodes.size(); ++n)
        if (OnBoundary(mesh.nodes[n]))
            mesh.supports.push_back({int(n) + 1, 11});

    auto p = ReadMesh(mesh);
    ASSERT_EQ(p->bError, 0) << p->GetErrorText().GetText();
    for (int i = 1; i <= p->nPrescribed; ++i) {
        const Node& n = mesh.nodes[p->prescribedNodes(i) - 1];
        p->prescribedValues(i, 1) = FieldU(n);
        p->prescribedValues(i, 2) = FieldV(n);
    }
    Compute(*p);
    ASSERT_TRUE(p->HasSolution()) << p->GetSolveErrorText().GetText();
    EXPECT_TRUE(prompt.shown.empty());

    int interior = 0;
    for (int n = 1; n <= p->nPoints; ++n) {
        const CVector d = p->GetNodeDisplacements(n);
        interior += OnBoundary(mesh.nodes[n - 1]) ? 0 : 1;
        EXPECT_NEAR(d(1), FieldU(mesh.nodes[n - 1]), 1e-14) << "node " << n;
        EXPECT_NEAR(d(2), FieldV(mesh.nodes[n - 1]), 1e-14) << "node " << n;
    }
    EXPECT_GE(interior, 4);

    double expected[3];
    ExpectedStress(mesh.problemType, 2000.0, 0.3, expected);
    for (int e = 1; e <= p->nElements; ++e) {
        for (int g = 1; g <= p->elements[e - 1]->nGaussPoints; ++g) {
            const CVector strain = p->ComputeStrainAtGaussPoint(e, g);
            EXPECT_NEAR(strain(1), a1, 1e-13);
            EXPECT_NEAR(strain(2), b2, 1e-13);
            EXPECT_NEAR(strain(3), a2 + b1, 1e-13);
            const CVector stress = p->ComputeStressAtGaussPoint(e, g);
            for (int c = 1; c <= 3; ++c)
                EXPECT_NEAR(stress(c), expected[c - 1], 1e-10) << "element " << e << " point " << g;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    EveryElement, PatchTest,
    testing::Values(PatchCase{Shape::Tri3, 1}, PatchCase{Shape::Tri3, 2}, PatchCase{Shape::Qu4, 1},
                    PatchCase{Shape::Qu4, 2}, PatchCase{Shape::Tri6, 1}, PatchCase{Shape::Tri6, 2},
                    PatchCase{Shape::Qu8, 1}, PatchCase{Shape::Qu8, 2}, PatchCase{Shape::Qu9, 1},
                    PatchCase{Shape::Qu9, 2}),
    CaseName);

} // namespace
