// The summary of the solved system and the reactions step, without a window.
#include "BoundaryElimination.h"
#include "GlobalSystemFixture.h"
#include "ReactionWalk.h"
#include "SolvedSystem.h"
#include "SolverPictureIds.h"

#include <cmath>
#include <fstream>
#include <sstream>

namespace {

using SolvedSystem = GlobalSystemTest;
using ReactionWalk = GlobalSystemTest;

// A chain of n unit springs to the ground, each joined to the next: a
// tridiagonal system of order n with a known solution, solved by the kernel.
CSolvedSystemSummary SolveChain(int n)
{
    // No file: only the system is set up.
    CPlaneStressProblem p("missing.gen", FORMAT_KEYWORD);
    p.nTotalDofs = n;
    p.nDofPerNode = 2;
    p.K = CBandMatrix(n, 2);
    p.f = CVector(n);
    for (int i = 1; i <= n; ++i) {
        p.K(i, i) = 3.0;
        if (i < n)
            p.K(i, i + 1) = -1.0;
        p.f(i) = 1.0;
    }
    EXPECT_EQ(p.Solve(), 1);
    // Row 1 of K u = f: 3 u1 - u2 = 1.
    EXPECT_NEAR(3.0 * p.u(1) - p.u(2), 1.0, 1e-8);
    return SummarizeSolvedSystem(p);
}

std::string ExampleText(const std::string& name)
{
    std::ifstream in(std::string(QD_SOURCE_DIR) + "/examples/" + name);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

} // namespace

TEST_F(SolvedSystem, OneTriangleSummary)
{
    CComputedSystem s = Compute(OneTriangleProblem());
    const CSolvedSystemSummary sum = SummarizeSolvedSystem(*s.problem);
    EXPECT_EQ(sum.nEquations, 6);
    EXPECT_EQ(sum.nDofPerNode, 2);
    EXPECT_EQ(sum.nNodes, 3);
    EXPECT_EQ(sum.nMaxDifference, 2);
    EXPECT_EQ(sum.nBand, 6);
    EXPECT_FALSE(sum.bIterative);
}

// The kernel solves directly up to 200 equations and iterates above; the
// summary tells what it did, with the iteration's count and residual.
TEST_F(SolvedSystem, MethodSwitchesAbove200Equations)
{
    const CSolvedSystemSummary direct = SolveChain(200);
    EXPECT_FALSE(direct.bIterative);
    EXPECT_EQ(direct.nIterations, 0);
    const CSolvedSystemSummary iterative = SolveChain(201);
    EXPECT_TRUE(iterative.bIterative);
    EXPECT_GT(iterative.nIterations, 0);
    EXPECT_LE(iterative.dResidual, 1e-9);
}

TEST_F(SolvedSystem, TipTextsNameTheEntry)
{
    CComputedSystem s = Compute(OneTriangleProblem());
    const CFemProblem& p = *s.problem;
    EXPECT_EQ(SystemTipText(p.K, p.u, p.f, nullptr, 6, 1, 1), "K (1,1): 1");
    EXPECT_EQ(SystemTipText(p.K, p.u, p.f, nullptr, 6, 7, 2), "u (2): 0");
    EXPECT_EQ(SystemTipText(p.K, p.u, p.f, nullptr, 6, 8, 5), "f (5): 1");
    EXPECT_EQ(SystemTipText(p.K, p.u, p.f, &s.reactions, 6, 0, 3).rfind("R (3): ", 0), 0u);
}

// Node 4 of the strip is fixed in x only and pulled: its x reaction frames,
// the free y equation (R = 0) does not, then the check mark, then the end.
TEST_F(ReactionWalk, GuidedWalkFramesOnlyNonZeroReactions)
{
    CComputedSystem s = Compute(PulledStripProblem());
    ASSERT_NE(s.reactions(7), 0.0);
    ASSERT_EQ(s.reactions(8), 0.0);
    CReactionWalk walk(*s.problem, 4, s.reactions, s.f0, true);
    EXPECT_EQ(walk.GetPrescribedIndex(), 2);
    EXPECT_EQ(walk.GetFramedEquation(), 0);
    EXPECT_EQ(walk.Accept().effect, REACTION_REPAINT);
    EXPECT_EQ(walk.GetFramedEquation(), 7);
    const CReactionOutcome finish = walk.Accept();
    EXPECT_EQ(finish.effect, REACTION_FINISH);
    EXPECT_EQ(finish.nScore, 25);
    EXPECT_EQ(walk.GetFramedEquation(), 0);
    EXPECT_EQ(walk.AcceptPicture(), PIC_CHECK);
    const CReactionOutcome end = walk.Accept();
    EXPECT_EQ(end.effect, REACTION_END);
    EXPECT_EQ(end.nCode, IDOK);
}

TEST_F(ReactionWalk, NodeWithoutReactionsFinishesAtOnce)
{
    CComputedSystem s = Compute(PulledStripProblem("0"));
    CReactionWalk walk(*s.problem, 1, s.reactions, s.f0, true);
    EXPECT_EQ(walk.Accept().effect, REACTION_FINISH);
    CReactionWalk unknown(*s.problem, 3, s.reactions, s.f0, true);
    EXPECT_EQ(unknown.GetPrescribedIndex(), 0);
}

TEST_F(ReactionWalk, FormulaRefusesMovesAndClicks)
{
    CComputedSystem s = Compute(PulledStripProblem());
    CReactionWalk walk(*s.problem, 4, s.reactions, s.f0, false);
    ASSERT_EQ(walk.Click(3, 5, false).effect, REACTION_REPAINT);
    walk.SetFormula(true);
    EXPECT_EQ(walk.Move(1, 0).effect, REACTION_IGNORED);
    EXPECT_EQ(walk.Click(6, 6, true).effect, REACTION_IGNORED);
    EXPECT_EQ(walk.ToggleTip().effect, REACTION_IGNORED);
    EXPECT_EQ(walk.Cursor().GetColumn(), 3);
    EXPECT_EQ(walk.Cursor().GetRow(), 5);
    EXPECT_FALSE(walk.Cursor().IsTipOn());
    walk.SetFormula(false);
    EXPECT_EQ(walk.Move(-3, 0).effect, REACTION_REPAINT);
    EXPECT_EQ(walk.Move(-1, 0).effect, REACTION_BEEP);
    ASSERT_EQ(walk.Click(14, 5, true).effect, REACTION_REPAINT);
    EXPECT_TRUE(walk.Cursor().IsTipOn());
    EXPECT_EQ(walk.Move(1, 0).effect, REACTION_BEEP);
    // Exercise mode: cancel closes at once, with nothing asked.
    EXPECT_EQ(walk.Cancel(), IDCANCEL);
    EXPECT_TRUE(prompt.shown.empty());
}

// The bundled plates are pulled along x and held at x = 0: node 1 in x and y,
// the nodes above it in x only. The kernel's R keeps the solution's
// round-off at the free equations; the dialog shows R only at the prescribed
// ones, and node 1's y reaction, which balances no load, as zero: node 1's
// walk frames its x row alone, node 2's its x row, then the check mark.
TEST_F(ReactionWalk, ShowsReactionsOnlyAtPrescribedEquations)
{
    for (const char* file : {"plate_qu4.gen", "plate_qu8.gen", "plate_qu9.gen"}) {
        SCOPED_TRACE(file);
        CComputedSystem s = Compute(ExampleText(file));
        const CFemProblem& p = *s.problem;
        ASSERT_GT(p.nTotalDofs, 20);
        const CVector shown = ShownReactions(p, s.reactions, s.f0);
        ASSERT_EQ(shown.GetCount(), p.nTotalDofs);
        int roundOff = 0;
        double loadX = 0.0, reactionX = 0.0;
        for (int e = 1; e <= p.nTotalDofs; ++e) {
            if (!CBoundaryElimination::IsPrescribedEquation(p, e)) {
                EXPECT_EQ(shown(e), 0.0) << "free equation " << e;
                roundOff += s.reactions(e) != 0.0;
            }
            if (e % 2 == 1) {
                loadX += s.f0(e);
                reactionX += shown(e);
            }
        }
        EXPECT_GT(roundOff, 0) << "the kernel's R is clean: nothing to hide";
        EXPECT_NEAR(reactionX, -loadX, 1e-9 * std::fabs(loadX));
        EXPECT_NE(shown(1), 0.0);
        EXPECT_EQ(shown(2), 0.0);

        for (int node : {1, 2}) {
            SCOPED_TRACE(node);
            CReactionWalk walk(p, node, s.reactions, s.f0, true);
            EXPECT_EQ(walk.Accept().effect, REACTION_REPAINT);
            EXPECT_EQ(walk.GetFramedEquation(), 2 * node - 1);
            EXPECT_EQ(walk.Accept().effect, REACTION_FINISH);
            EXPECT_EQ(walk.TipText(s.k0, s.f0, GRID_COLUMN_R, 2 * node), "R (" + std::to_string(2 * node) + "): 0");
        }
    }
}
