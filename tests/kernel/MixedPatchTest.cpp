// Patch test over a mesh of mixed element types: a 2 x 1 rectangle made of
// one 8-node quadrilateral and two 6-node triangles that share their corner
// and middle nodes, held only against the three rigid-body motions and
// loaded on its edges by the consistent nodal forces of a uniform stress.
// The computed displacements must be the closed-form linear field and every
// Gauss point must carry that stress.
//
//   10--11---12----13---14        D = 10, C = 12, F = 14
//   |         \  2      |         element 1: 8-node quadrilateral A B C D
//   6    1     7    8   9         element 2: triangle B F C
//   |           \    3  |         element 3: triangle B E F
//   1----2------3---4---5         A = 1 fixed in x and y, B = 3, E = 5 in y
#include "ModelTestSupport.h"
#include "ModelStrings.h"
#include "ScriptedPrompt.h"
#include "StringTable.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>
#include <vector>

using namespace modeltest;

namespace {

constexpr double E = 1000.0, nu = 0.25, h = 0.5;
constexpr double sxx = 3.0, syy = -1.5, txy = 0.8;

const std::vector<Node> nodes = {
    {0.0, 0.0}, {0.55, 0.0}, {1.1, 0.0}, {1.55, 0.0}, {2.0, 0.0},  // bottom
    {0.0, 0.5}, {1.0, 0.5},  {1.55, 0.5}, {2.0, 0.5},              // middle
    {0.0, 1.0}, {0.45, 1.0}, {0.9, 1.0}, {1.45, 1.0}, {2.0, 1.0},  // top
};
const std::vector<int> quad = {1, 2, 3, 7, 12, 11, 10, 6};
const std::vector<int> triangles[2] = {{3, 8, 14, 13, 12, 7}, {3, 4, 5, 9, 14, 8}};

// Edges of the rectangle as (end, middle, end) with their outer normal.
struct Edge {
    int a, m, b;
    double nx, ny;
};
const Edge edges[] = {
    {1, 2, 3, 0, -1},  {3, 4, 5, 0, -1},   // bottom
    {5, 9, 14, 1, 0},                      // right
    {14, 13, 12, 0, 1}, {12, 11, 10, 0, 1},  // top
    {10, 6, 1, -1, 0},                     // left
};

Mesh MixedRectangle(bool quadFirst, int problemType) {
    Mesh mesh;
    mesh.nodes = nodes;
    mesh.problemType = problemType;
    mesh.materials = {{E, nu, h, 0.0}};
    if (quadFirst)
        mesh.elements = {quad, triangles[0], triangles[1]};
    else
        mesh.elements = {triangles[0], quad, triangles[1]};
    mesh.supports = {{1, 11}, {5, 1}};
    // A uniform traction t on a straight 3-node side of length L gives
    // t·L·h/6 at each end and 2/3·t·L·h at the middle.
    std::map<int, std::pair<double, double>> forces;
    for (const Edge& s : edges) {
        const Node& a = nodes[s.a - 1];
        const Node& b = nodes[s.b - 1];
        const double L = std::hypot(b.x - a.x, b.y - a.y);
        const double tx = sxx * s.nx + txy * s.ny, ty = txy * s.nx + syy * s.ny;
        for (auto [n, w] : {std::pair{s.a, 1.0 / 6}, {s.m, 2.0 / 3}, {s.b, 1.0 / 6}}) {
            forces[n].first += w * tx * L * h;
            forces[n].second += w * ty * L * h;
        }
    }
    for (const auto& [n, f] : forces)
        mesh.pointLoads.push_back({n, f.first, f.second});
    return mesh;
}

// The strains of the uniform stress, (exx, eyy, gxy).
void ClosedFormStrain(int problemType, double e[3]) {
    if (problemType == 1) {
        e[0] = (sxx - nu * syy) / E;
        e[1] = (syy - nu * sxx) / E;
    } else {
        e[0] = ((1 - nu * nu) * sxx - nu * (1 + nu) * syy) / E;
        e[1] = ((1 - nu * nu) * syy - nu * (1 + nu) * sxx) / E;
    }
    e[2] = 2 * (1 + nu) * txy / E;
}

struct MixedCase {
    bool quadFirst;
    int problemType;
};

class MixedPatch : public testing::TestWithParam<MixedCase> {};

TEST_P(MixedPatch, UniformStressIsReproducedExactly) {
    CScriptedPrompt prompt;
    prompt.SetTable(SolverString);
    prompt.Answer(IDYES);  // the question about several element types
    const Mesh mesh = MixedRectangle(GetParam().quadFirst, GetParam().problemType);
    auto p = ReadMesh(mesh);
    ASSERT_EQ(p->bError, 0) << p->GetErrorText().GetText();
    ASSERT_EQ(prompt.shown.size(), 1u);
    EXPECT_EQ(prompt.shown[0].text, SolverString(IDS_ASK_MIXED_ELEMENTS));
    Compute(*p);
    ASSERT_TRUE(p->HasSolution()) << p->GetSolveErrorText().GetText();
    EXPECT_EQ(prompt.shown.size(), 1u);

    // u = exx·x + gxy·y, v = eyy·y vanish at node 1, and v at node 5.
    double e[3];
    ClosedFormStrain(GetParam().problemType, e);
    for (int n = 1; n <= p->nPoints; ++n) {
        const Node& at = nodes[n - 1];
        const CVector d = p->GetNodeDisplacements(n);
        EXPECT_NEAR(d(1), e[0] * at.x + e[2] * at.y, 1e-12) << "node " << n;
        EXPECT_NEAR(d(2), e[1] * at.y, 1e-12) << "node " << n;
    }
    for (int el = 1; el <= p->nElements; ++el) {
        for (int g = 1; g <= p->elements[el - 1]->nGaussPoints; ++g) {
            const CVector stress = p->ComputeStressAtGaussPoint(el, g);
            EXPECT_NEAR(stress(1), sxx, 1e-9) << "element " << el << " point " << g;
            EXPECT_NEAR(stress(2), syy, 1e-9) << "element " << el << " point " << g;
            EXPECT_NEAR(stress(3), txy, 1e-9) << "element " << el << " point " << g;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(QuadrilateralAndTriangles, MixedPatch,
                         testing::Values(MixedCase{true, 1}, MixedCase{false, 1},
                                         MixedCase{true, 2}, MixedCase{false, 2}),
                         [](const testing::TestParamInfo<MixedCase>& info) {
                             return std::string(info.param.quadFirst ? "QuadFirst" : "TriangleFirst") +
                                    (info.param.problemType == 1 ? "PlaneStress" : "PlaneStrain");
                         });

} // namespace
