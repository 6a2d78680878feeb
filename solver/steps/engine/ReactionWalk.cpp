/*
 * Walks through one node's non-zero reactions and guards the grid cursor beside them. The
 * constructor filters the reactions once, and the walk and the tips both use that copy. In guided
 * mode each accept advances the current equation until none is left, then one accept finishes and
 * the next ends; otherwise the first accept ends.
 */
#include "ReactionWalk.h"

#include "BandMatrix.h"
#include "BoundaryElimination.h"
#include "FemProblem.h"
#include "SolvedSystem.h"
#include "SolverPictureIds.h"
#include "SolverStringIds.h"
#include "UserPrompt.h"

#include <algorithm>
#include <cmath>

namespace {

enum : int { SCORE_DONE = 25 };

} // namespace

CVector ShownReactions(const CFemProblem& problem, const CVector& reactions, const CVector& f0)
{
    const int n = std::max(problem.nTotalDofs, 0);
    CVector shown(n);
    double scale = 0.0;
    for (int e = 1; e <= n && e <= f0.GetCount(); ++e)
        scale = std::max(scale, std::fabs(f0(e)));
    for (int e = 1; e <= n && e <= reactions.GetCount(); ++e) {
        if (CBoundaryElimination::IsPrescribedEquation(problem, e)) {
            shown(e) = reactions(e);
            scale = std::max(scale, std::fabs(reactions(e)));
        }
    }
    // Needs the final scale, so it runs after both loops: with a largest value of 2000, anything
    // up to 0.002 becomes 0. The <= also covers a scale of 0.
    for (int e = 1; e <= n; ++e)
        if (std::fabs(shown(e)) <= REACTION_ZERO_RATIO * scale)
            shown(e) = 0.0;
    return shown;
}

// problem is held by reference and must outlive the walk; the filtered reactions are a copy, so
// later changes to reactions or f0 do not reach it.
CReactionWalk::CReactionWalk(const CFemProblem& problem, int node, const CVector& reactions, const CVector& f0,
                             bool guided)
    : problem(problem), nNode(node), shown(ShownReactions(problem, reactions, f0)), bGuided(guided),
      cursor(problem.nTotalDofs, GRID_COLUMN_R)
{
}

int CReactionWalk::GetPrescribedIndex() const
{
    return CBoundaryElimination::GetPrescribedIndex(problem, nNode);
}

bool CReactionWalk::StepToNextReaction()
{
    const int n = problem.nTotalDofs;
    // Equations are numbered node by node: with 2 per node, node 3 owns 5 and 6.
    const int first = (nNode - 1) * problem.nDofPerNode + 1;
    const int last = nNode * problem.nDofPerNode;
    while (nEquation <= n) {
        // Advancing before the test lets the start value 0 reach equation 1 and keeps a found
        // equation from coming up twice. A failed search stops at n + 1, which GetFramedEquation
        // reports as 0.
        ++nEquation;
        if (nEquation >= first && nEquation <= last && nEquation <= n &&
            shown(nEquation) != 0.0)
            return true;
    }
    return false;
}

CReactionOutcome CReactionWalk::Accept()
{
    CReactionOutcome out;
    if (!bGuided || bFinished) {
        out.effect = REACTION_END;
        out.nCode = IDOK;
        return out;
    }
    if (StepToNextReaction())
        return out;
    bFinished = true;
    out.effect = REACTION_FINISH;
    out.nScore = SCORE_DONE;
    return out;
}

int CReactionWalk::Cancel()
{
    if (bGuided &&
        AppMessageBox(LoadResourceString(STR_CANCEL_REACTIONS), MB_YESNO | MB_ICONQUESTION) != IDYES)
        return 0;
    return IDCANCEL;
}

int CReactionWalk::GetFramedEquation() const
{
    return bGuided && nEquation >= 1 && nEquation <= problem.nTotalDofs ? nEquation : 0;
}

int CReactionWalk::AcceptPicture() const
{
    return bGuided && !bFinished ? PIC_NEXT : PIC_CHECK;
}

CReactionOutcome CReactionWalk::Move(int dx, int dy)
{
    CReactionOutcome out;
    if (bFormula)
        out.effect = REACTION_IGNORED;
    else if (!cursor.Move(dx, dy))
        out.effect = REACTION_BEEP;
    return out;
}

CReactionOutcome CReactionWalk::Click(int column, int row, bool doubleClick)
{
    CReactionOutcome out;
    // The cursor is set last in this test, so a click refused for the formula or the row does not
    // touch it.
    if (bFormula || row < 1 || !cursor.Set(column, row)) {
        out.effect = REACTION_IGNORED;
        return out;
    }
    if (doubleClick)
        cursor.ToggleTip();
    return out;
}

CReactionOutcome CReactionWalk::ToggleTip()
{
    CReactionOutcome out;
    if (bFormula)
        out.effect = REACTION_IGNORED;
    else
        cursor.ToggleTip();
    return out;
}

std::string CReactionWalk::TipText(const CBandMatrix& k0, const CVector& f0, int column, int row) const
{
    return SystemTipText(k0, problem.u, f0, &shown, problem.nTotalDofs, column, row);
}
