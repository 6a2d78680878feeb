// The boundary-conditions step of one node, press by press, without a window.
#include "BoundaryElimination.h"
#include "GlobalSystemFixture.h"
#include "SolverPictureIds.h"
#include "SolverStringIds.h"

#include <vector>

namespace {

class BoundaryElimination : public GlobalSystemTest {
protected:
    // Node 4 of the strip is fixed in x only: equation 7.
    static constexpr int X4 = 7, Y4 = 8;

    std::vector<int> Band(const CComputedSystem& s)
    {
        std::vector<int> v;
        const int n = s.problem->nTotalDofs;
        for (int i = 1; i <= n; ++i)
            for (int j = 1; j <= n; ++j)
                v.push_back(NonZeroCellState(s.kMap, i, j));
        for (int i = 1; i <= n; ++i)
            v.push_back(s.fMap(i));
        return v;
    }
};

} // namespace

// The states come from the values K and f hold after the supports: the
// eliminated row and column are zero but for the diagonal 1.0, across the
// whole grid, beyond the band too; f(e) is the prescribed value.
TEST_F(BoundaryElimination, EliminationStatesFollowTheValuesAfterTheSupports)
{
    struct Case {
        const char* value;
        int fState;
    } cases[] = {{"0.000000", NZ_NEW_ZERO}, {"0.001000", NZ_NEW_NONZERO}};
    for (const Case& c : cases) {
        CComputedSystem s = Compute(PulledStripProblem("5", c.value));
        const int n = s.problem->nTotalDofs;
        ASSERT_EQ(n, 12);
        ASSERT_LT(s.problem->GetBandWidth(), n);  // some cells of row 7 lie beyond the band
        CBoundaryElimination step(*s.problem, 4, s.kMap, s.fMap, false);
        ASSERT_TRUE(step.Select(X4));
        EXPECT_EQ(step.ApplyCondition().effect, BOUNDARY_REPAINT);
        for (int j = 1; j <= n; ++j) {
            const int expected = j == X4 ? NZ_NEW_NONZERO : NZ_NEW_ZERO;
            EXPECT_EQ(NonZeroCellState(s.kMap, X4, j), expected) << j;
            EXPECT_EQ(NonZeroCellState(s.kMap, j, X4), expected) << j;
        }
        EXPECT_EQ(s.fMap(X4), c.fState) << c.value;
        // Rows of other equations keep their state from before.
        EXPECT_EQ(NonZeroCellState(s.kMap, 1, 1), NZ_NONZERO);
        EXPECT_EQ(NonZeroCellState(s.kMap, 1, 12), NZ_EMPTY);
    }
}

TEST_F(BoundaryElimination, AcceptCommitsAndCancelRestoresTheMaps)
{
    CComputedSystem s = Compute(PulledStripProblem());
    const std::vector<int> before = Band(s);
    {
        CBoundaryElimination step(*s.problem, 1, s.kMap, s.fMap, false);
        step.Auto();
        EXPECT_NE(Band(s), before);
        EXPECT_EQ(step.Cancel(), IDCANCEL);
        EXPECT_EQ(Band(s), before);
    }
    CBoundaryElimination step(*s.problem, 1, s.kMap, s.fMap, false);
    step.Auto();
    const CBoundaryOutcome o = step.Accept();
    EXPECT_EQ(o.effect, BOUNDARY_END);
    EXPECT_EQ(o.nCode, IDOK);
    EXPECT_EQ(o.nScore, 0);  // "Auto" scored already
    const int n = s.problem->nTotalDofs;
    for (int e : {1, 2}) {
        EXPECT_EQ(NonZeroCellState(s.kMap, e, e), NZ_DONE_NONZERO);
        for (int j = 1; j <= n; ++j) {
            if (j == e)
                continue;
            EXPECT_EQ(NonZeroCellState(s.kMap, e, j), NZ_DONE_ZERO) << e << "," << j;
        }
        EXPECT_EQ(s.fMap(e), NZ_DONE_ZERO);
    }
    EXPECT_EQ(NonZeroCellState(s.kMap, 3, 3), NZ_NONZERO);
}

// Wherever the student clicked before, the guided presses eliminate every
// prescribed degree of freedom before the check mark comes, and the node is
// never accepted with one of them free.
TEST_F(BoundaryElimination, GuidedFinishWaitsForEveryPrescribedDegreeOfFreedom)
{
    for (int start : {1, 2, 3, 7, 12}) {
        CComputedSystem s = Compute(PulledStripProblem());
        CBoundaryElimination step(*s.problem, 1, s.kMap, s.fMap, true);
        ASSERT_TRUE(step.Select(start));
        EXPECT_EQ(step.AcceptPicture(), PIC_NEXT);
        CBoundaryOutcome first = step.Accept();
        EXPECT_EQ(first.effect, BOUNDARY_REPAINT) << start;
        EXPECT_FALSE(step.AllEliminated());
        CBoundaryOutcome second = step.Accept();
        EXPECT_EQ(second.effect, BOUNDARY_FINISH) << start;
        EXPECT_EQ(second.nScore, 25);
        EXPECT_TRUE(step.AllEliminated());
        EXPECT_EQ(step.AcceptPicture(), PIC_CHECK);
        CBoundaryOutcome end = step.Accept();
        EXPECT_EQ(end.effect, BOUNDARY_END);
        EXPECT_EQ(end.nCode, IDOK);
        EXPECT_EQ(s.kMap(1, 1), NZ_DONE_NONZERO);
        EXPECT_EQ(s.kMap(2, 2), NZ_DONE_NONZERO);
    }
}

TEST_F(BoundaryElimination, OnlyTheNodesPrescribedDiagonalCellsCanBeEliminated)
{
    CComputedSystem s = Compute(PulledStripProblem());
    CBoundaryElimination step(*s.problem, 4, s.kMap, s.fMap, false);
    for (int row : {1, 2, Y4, 12}) {
        ASSERT_TRUE(step.Select(row));
        EXPECT_EQ(step.ApplyCondition().effect, BOUNDARY_BEEP) << row;
    }
    EXPECT_FALSE(step.Select(0));
    EXPECT_FALSE(step.Select(13));
    ASSERT_TRUE(step.Select(12));
    EXPECT_FALSE(step.Move(+1));
    EXPECT_EQ(step.GetSelected(), 12);
    EXPECT_TRUE(step.Move(-1));
    ASSERT_TRUE(step.Select(X4));
    EXPECT_TRUE(step.CanEliminateSelected());
    prompt.Answer(IDNO);  // STR_ALL_ELIMINATED
    EXPECT_EQ(step.ApplyCondition().effect, BOUNDARY_REPAINT);
    ASSERT_EQ(prompt.shown.size(), 1u);
    EXPECT_EQ(prompt.shown[0].text, SolverString(STR_ALL_ELIMINATED));
    // Applied once, it cannot be applied again.
    EXPECT_EQ(step.ApplyCondition().effect, BOUNDARY_BEEP);
}

// Exercise mode: "Aceptar" is disabled until "Auto" (a press would be told
// the work is unfinished); "No" to STR_ALL_ELIMINATED leaves it disabled though the
// node is complete, and "Auto" then enables it.
TEST_F(BoundaryElimination, ExerciseNoToTheQuestionKeepsAcceptDisabledUntilAuto)
{
    CComputedSystem s = Compute(PulledStripProblem());
    CBoundaryElimination step(*s.problem, 1, s.kMap, s.fMap, false);
    EXPECT_FALSE(step.IsAcceptEnabled());
    EXPECT_EQ(step.Accept().effect, BOUNDARY_STAY);
    EXPECT_EQ(prompt.shown.back().text, SolverString(STR_UNFINISHED));
    step.Select(1);
    step.ApplyCondition();
    EXPECT_FALSE(step.IsAcceptEnabled());
    step.Select(2);
    prompt.Answer(IDNO);
    step.ApplyCondition();
    EXPECT_EQ(prompt.shown.back().text, SolverString(STR_ALL_ELIMINATED));
    EXPECT_FALSE(step.IsAcceptEnabled());
    EXPECT_EQ(step.Auto().nScore, 5);
    EXPECT_TRUE(step.IsAcceptEnabled());
    const CBoundaryOutcome o = step.Accept();
    EXPECT_EQ(o.effect, BOUNDARY_END);
    EXPECT_EQ(o.nScore, 0);  // scored once, by "Auto"
}

TEST_F(BoundaryElimination, YesToTheQuestionAcceptsInBothModes)
{
    for (bool guided : {true, false}) {
        CComputedSystem s = Compute(PulledStripProblem());
        CBoundaryElimination step(*s.problem, 4, s.kMap, s.fMap, guided);
        step.Select(X4);
        prompt.Answer(IDYES);
        const CBoundaryOutcome o = step.ApplyCondition();
        EXPECT_EQ(o.effect, BOUNDARY_END) << guided;
        EXPECT_EQ(o.nCode, IDOK);
        EXPECT_EQ(s.kMap(X4, X4), NZ_DONE_NONZERO);
    }
}

// A node accepted earlier: nothing is left to eliminate.
TEST_F(BoundaryElimination, NodeDoneEarlierHasNothingLeft)
{
    CComputedSystem s = Compute(PulledStripProblem());
    {
        CBoundaryElimination first(*s.problem, 1, s.kMap, s.fMap, true);
        first.Auto();
        first.Accept();
        ASSERT_EQ(first.Accept().effect, BOUNDARY_END);
    }
    CBoundaryElimination guided(*s.problem, 1, s.kMap, s.fMap, true);
    EXPECT_EQ(guided.Accept().effect, BOUNDARY_FINISH);
    EXPECT_EQ(guided.Accept().effect, BOUNDARY_END);

    CBoundaryElimination exercise(*s.problem, 1, s.kMap, s.fMap, false);
    for (int row : {1, 2}) {
        exercise.Select(row);
        EXPECT_EQ(exercise.ApplyCondition().effect, BOUNDARY_BEEP);
    }
    EXPECT_EQ(exercise.Auto().nScore, 5);
    EXPECT_TRUE(exercise.IsAcceptEnabled());
}

TEST_F(BoundaryElimination, ScoreIsReportedOncePerDialog)
{
    CComputedSystem s = Compute(PulledStripProblem());
    CBoundaryElimination step(*s.problem, 1, s.kMap, s.fMap, true);
    int score = step.Auto().nScore;
    for (int press = 0; press < 2; ++press)
        score += step.Accept().nScore;
    EXPECT_EQ(score, 5);
}

TEST_F(BoundaryElimination, GuidedCancelAsksAndKeepsTheDialogOnNo)
{
    CComputedSystem s = Compute(PulledStripProblem());
    CBoundaryElimination step(*s.problem, 1, s.kMap, s.fMap, true);
    step.Accept();
    prompt.Answer(IDNO);
    EXPECT_EQ(step.Cancel(), 0);
    EXPECT_EQ(s.kMap(1, 1), NZ_NEW_NONZERO);
    prompt.Answer(IDYES);
    EXPECT_EQ(step.Cancel(), IDCANCEL);
    EXPECT_EQ(s.kMap(1, 1), NZ_NONZERO);
    EXPECT_EQ(prompt.shown.back().text, SolverString(STR_CANCEL_QUESTION));
}
