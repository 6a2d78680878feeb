// Whole computations checked against mechanics: a slender cantilever against
// beam theory with shear, equilibrium of reactions and loads, prescribed
// displacements, direct against iterative solution, and a mechanism.
#include "ModelTestSupport.h"
#include "ScriptedPrompt.h"
#include "StringTable.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace modeltest;

namespace {

constexpr double L = 10.0, H = 1.0, E = 1.0e4, NU = 0.3, T = 1.0, P = 1.0;

// nx x ny cells over [0, L] x [-H/2, H/2], clamped at x = 0, loaded at x = L
// by a uniform downward shear of total P along its end.
Mesh Cantilever(Shape shape, int nx, int ny) {
    Mesh mesh = StructuredMesh(shape, nx, ny, [nx, ny](int i, int j) {
        return Node{L * i / nx, -H / 2 + H * j / ny};
    });
    mesh.materials = {{E, NU, T, 0.0}};
    for (std::size_t n = 0; n < mesh.nodes.size(); ++n)
        if (mesh.nodes[n].x == 0.0)
            mesh.supports.push_back({int(n) + 1, 11});
    // Every element side on the end x = L, in the element's own
    // counter-clockwise order, runs upwards: a negative traction along it
    // points down.
    const bool quadratic = shape == Shape::Tri6 || shape == Shape::Qu8 || shape == Shape::Qu9;
    const int sideNodes = quadratic ? 3 : 2;
    for (std::size_t e = 0; e < mesh.elements.size(); ++e) {
        const std::vector<int>& nodes = mesh.elements[e];
        const int boundary = shape == Shape::Qu9 ? 8 : int(nodes.size());
        for (int start = 0; start < boundary; start += sideNodes - 1) {
            std::vector<int> side;
            for (int k = 0; k < sideNodes; ++k)
                side.push_back(nodes[(start + k) % boundary]);
            bool atEnd = true;
            for (int n : side)
                atEnd = atEnd && mesh.nodes[n - 1].x == L;
            if (atEnd) {
                const std::vector<double> shear(sideNodes, -P / H), none(sideNodes, 0.0);
                mesh.sideLoads.push_back({int(e) + 1, side, none, shear});
            }
        }
    }
    return mesh;
}

double TipDeflection(const CFemProblem& p, const Mesh& mesh) {
    for (std::size_t n = 0; n < mesh.nodes.size(); ++n)
        if (std::fabs(mesh.nodes[n].x - L) < 1e-12 && std::fabs(mesh.nodes[n].y) < 1e-12)
            return p.GetNodeDisplacements(int(n) + 1)(2);
    ADD_FAILURE() << "no node on the axis at the tip";
    return 0.0;
}

struct Solved : testing::Test {
    CScriptedPrompt prompt;
    Solved() { prompt.SetTable(SolverString); }
};

TEST_F(Solved, SlenderQu8CantileverMatchesBeamTheoryWithShear) {
    const Mesh mesh = Cantilever(Shape::Qu8, 20, 2);
    auto p = ReadMesh(mesh);
    ASSERT_EQ(p->bError, 0) << p->GetErrorText().GetText();
    ASSERT_GT(p->nTotalDofs, 200);  // the iterative path
    Compute(*p);
    ASSERT_TRUE(p->HasSolution()) << p->GetSolveErrorText().GetText();

    const double I = T * H * H * H / 12.0, A = T * H, G = E / (2.0 * (1.0 + NU));
    const double beam = P * L * L * L / (3.0 * E * I) + P * L / (5.0 / 6.0 * G * A);
    const double tip = -TipDeflection(*p, mesh);
    EXPECT_NEAR(tip, beam, 0.02 * beam);
}

TEST_F(Solved, ReactionsBalanceEveryKindOfLoad) {
    Mesh mesh = Cantilever(Shape::Qu9, 6, 2);
    mesh.materials[0].density = 2.5;  // self weight
    mesh.selfWeight = true;
    mesh.pointLoads = {{5, 0.7, -0.2}, {9, -0.3, 0.0}};
    auto p = ReadMesh(mesh);
    ASSERT_EQ(p->bError, 0) << p->GetErrorText().GetText();
    const Computed c = Compute(*p);
    ASSERT_TRUE(p->HasSolution());

    double load[3] = {0, 0, 0}, reaction[3] = {0, 0, 0};
    for (int n = 1; n <= p->nPoints; ++n) {
        const double x = p->coordinates(n, 1), y = p->coordinates(n, 2);
        const double fx = c.f0(2 * n - 1), fy = c.f0(2 * n);
        const double rx = p->R(2 * n - 1), ry = p->R(2 * n);
        load[0] += fx;
        load[1] += fy;
        load[2] += x * fy - y * fx;
        reaction[0] += rx;
        reaction[1] += ry;
        reaction[2] += x * ry - y * rx;
    }
    // Total load: the end shear P, the weight rho t A, the point loads.
    EXPECT_NEAR(load[1], -P - 2.5 * T * L * H - 0.2, 1e-12);
    EXPECT_NEAR(load[0], 0.4, 1e-12);
    for (int k = 0; k < 3; ++k)
        EXPECT_NEAR(reaction[k], -load[k], 1e-9 * (1.0 + std::fabs(load[k])));
    // Only supported equations carry reactions.
    for (int n = 1; n <= p->nPoints; ++n)
        if (p->coordinates(n, 1) > 0.0) {
            EXPECT_NEAR(p->R(2 * n - 1), 0.0, 1e-9);
            EXPECT_NEAR(p->R(2 * n), 0.0, 1e-9);
        }
}

TEST_F(Solved, PrescribedDisplacementIsReproducedAndGivesItsReaction) {
    // A bar of two Qu4 cells, nu = 0: the left end fixed, the right end
    // pulled by delta gives the uniform strain delta / L.
    Mesh mesh = StructuredMesh(Shape::Qu4, 2, 1, [](int i, int j) { return Node{2.0 * i, 0.5 * j}; });
    mesh.materials = {{E, 0.0, 0.2, 0.0}};
    mesh.supports = {{1, 11}, {4, 10}, {3, 10}, {6, 10}};
    auto p = ReadMesh(mesh);
    ASSERT_EQ(p->bError, 0);
    const double delta = 0.01;
    p->prescribedValues(3, 1) = delta;
    p->prescribedValues(4, 1) = delta;
    Compute(*p);
    ASSERT_TRUE(p->HasSolution());
    EXPECT_EQ(p->GetNodeDisplacements(3)(1), delta);
    EXPECT_EQ(p->GetNodeDisplacements(6)(1), delta);
    EXPECT_NEAR(p->GetNodeDisplacements(2)(1), delta / 2.0, 1e-15);
    const double force = E * (delta / 4.0) * 0.5 * 0.2;
    EXPECT_NEAR(p->R(5) + p->R(11), force, 1e-10);
    EXPECT_NEAR(p->GetReaction(3, 1) + p->GetReaction(4, 1), force, 1e-10);
    EXPECT_NEAR(p->R(1) + p->R(7), -force, 1e-10);
}

TEST_F(Solved, DirectAndIterativeSolutionsAgree) {
    for (Shape shape : {Shape::Qu4, Shape::Tri6}) {
        const Mesh mesh = Cantilever(shape, shape == Shape::Qu4 ? 30 : 12, 4);
        auto p = ReadMesh(mesh);
        ASSERT_EQ(p->bError, 0);
        Compute(*p);
        ASSERT_GT(p->nTotalDofs, 200);
        ASSERT_TRUE(p->HasSolution());
        CBandMatrix constrained = p->GetGlobalStiffness();
        // The iteration's figures for the global-system summary: its count,
        // and a residual that the displacements really leave.
        EXPECT_EQ(p->GetSolveMethod(), CFemProblem::SOLVE_ITERATIVE);
        EXPECT_GT(p->GetSolveIterations(), 10);
        EXPECT_GT(p->GetSolveResidual(), 0.0);
        EXPECT_LE(p->GetSolveResidual(), 1e-9);
        const double residual = (constrained.MultiplyVector(p->u) - p->f).Norm(1) / p->f.Norm(1);
        EXPECT_LE(residual, 1e-8);
        const CVector direct = constrained.Solve(p->f);
        double largest = 0.0;
        for (int k = 1; k <= p->nTotalDofs; ++k)
            largest = std::max(largest, std::fabs(direct(k)));
        for (int k = 1; k <= p->nTotalDofs; ++k)
            EXPECT_NEAR(p->u(k), direct(k), 1e-7 * largest) << "equation " << k;
    }
    // And below the threshold, the direct solution against the iteration.
    const Mesh small = Cantilever(Shape::Qu4, 10, 2);
    auto p = ReadMesh(small);
    ASSERT_EQ(p->bError, 0);
    Compute(*p);
    ASSERT_LE(p->nTotalDofs, 200);
    ASSERT_TRUE(p->HasSolution());
    EXPECT_EQ(p->GetSolveMethod(), CFemProblem::SOLVE_DIRECT);
    EXPECT_EQ(p->GetSolveIterations(), 0);
    const CBandMatrix constrained = p->GetGlobalStiffness();
    CVector x(p->nTotalDofs);
    int iterations = 0;
    double error = 0.0;
    ASSERT_TRUE(constrained.SolveBiCG(p->f, x, iterations, error, 1, 1e-12, 100000));
    double largest = 0.0;
    for (int k = 1; k <= p->nTotalDofs; ++k)
        largest = std::max(largest, std::fabs(p->u(k)));
    for (int k = 1; k <= p->nTotalDofs; ++k)
        EXPECT_NEAR(x(k), p->u(k), 1e-8 * largest);
}

TEST_F(Solved, MechanismIsReportedAndLeavesNoSolution) {
    // Supported in y at one node only: the structure can slide in x and
    // turn. Rounding makes the zero pivot about 1e-16 of its diagonal, which
    // an absolute test would take for a sound pivot.
    // Above 200 equations the iteration alone would run to its limit (a
    // minute and more); the mechanism must be found before it.
    for (int cells : {4, 20}) {
        CScriptedPrompt local;
        local.SetTable(SolverString);
        Mesh sliding = Cantilever(Shape::Qu8, cells, cells == 4 ? 1 : 2);
        sliding.supports = {{1, 1}};
        auto p = ReadMesh(sliding);
        ASSERT_EQ(p->bError, 0);
        EXPECT_EQ(p->nTotalDofs > 200, cells == 20);
        Compute(*p);
        EXPECT_FALSE(p->HasSolution());
        EXPECT_EQ(p->GetSolveIterations(), 0);
        EXPECT_NE(p->GetSolveErrorText().GetText().find("Matriz Singular"), std::string::npos);
        for (int k = 1; k <= p->nTotalDofs; ++k) {
            EXPECT_EQ(p->u(k), 0.0);
            EXPECT_EQ(p->R(k), 0.0);
        }
        ASSERT_EQ(local.shown.size(), 1u);
        EXPECT_EQ(local.shown[0].text.rfind("Matriz Singular", 0), 0u);
    }
    Mesh mesh = Cantilever(Shape::Qu8, 4, 1);

    // The same model supported properly solves.
    mesh.supports = {{1, 11}, {4, 11}, {6, 11}};
    auto q = ReadMesh(mesh);
    ASSERT_EQ(q->bError, 0);
    Compute(*q);
    EXPECT_TRUE(q->HasSolution());
    EXPECT_TRUE(q->GetSolveErrorText().IsEmpty());
}

TEST_F(Solved, ReactionsDropOnlyRoundingResidue) {
    Mesh mesh = Cantilever(Shape::Qu4, 3, 1);
    auto p = ReadMesh(mesh);
    ASSERT_EQ(p->bError, 0);
    const Computed c = Compute(*p);
    ASSERT_TRUE(p->HasSolution());
    // A force vector that leaves the residuals 3e-13 and 2e-12 at two free
    // equations and a real reaction at a support.
    CVector f0 = c.K0.MultiplyVector(p->u);
    f0(3) -= 3e-13;
    f0(4) -= 2e-12;
    f0(1) -= 0.25;
    const CVector R = p->ComputeReactions(c.K0, f0);
    EXPECT_EQ(R(3), 0.0);
    EXPECT_NEAR(R(4), 2e-12, 1e-15);
    EXPECT_NEAR(R(1), 0.25, 1e-12);
}

TEST_F(Solved, ConstrainedEquationIsDecoupled) {
    // Node 1 fixed in x only with value 0, loaded in y elsewhere: row and
    // column of its x equation hold only the unit diagonal.
    Mesh mesh = Cantilever(Shape::Qu4, 3, 1);
    auto p = ReadMesh(mesh);
    ASSERT_EQ(p->bError, 0);
    Compute(*p);
    const CBandMatrix K = p->GetGlobalStiffness();
    for (int k = 1; k <= p->nTotalDofs; ++k) {
        EXPECT_EQ(K(k, 1), k == 1 ? 1.0 : 0.0);
        EXPECT_EQ(K(1, k), k == 1 ? 1.0 : 0.0);
    }
    EXPECT_EQ(p->f(1), 0.0);
    EXPECT_EQ(p->u(1), 0.0);
}

} // namespace
