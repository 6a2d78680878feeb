/*
 * Walks one node through the elimination of its prescribed equations by rewriting states in the
 * two borrowed non-zero maps. Single presses, guided steps and the automatic run meet in
 * MarkEliminated, and the diagonal state it writes is what CanEliminateSelected and AllEliminated
 * read back. The maps change at once; Accept settles the new states through Commit, while Cancel
 * puts back the copies taken by the constructor.
 */
#include "BoundaryElimination.h"

#include "FemProblem.h"
#include "SolverPictureIds.h"
#include "SolverStringIds.h"
#include "UserPrompt.h"

#include <cmath>

namespace {

enum : int {
    SCORE_AUTO = 5,
    SCORE_DONE = 25,
};

} // namespace

CBoundaryElimination::CBoundaryElimination(const CFemProblem& problem, int node, CBandIntMatrix& kMap,
                                           CIntVector& fMap, bool guided)
    : problem(problem), nNode(node), n(problem.nTotalDofs), nDofn(problem.nDofPerNode),
      nBandWidth(problem.GetBandWidth()), kMap(kMap), fMap(fMap), kCopy(kMap), fCopy(fMap), bGuided(guided)
{
}

int CBoundaryElimination::GetPrescribedIndex(const CFemProblem& problem, int node)
{
    for (int k = 1; k <= problem.nPrescribed; ++k)
        if (problem.prescribedNodes(k) == node)
            return k;
    return 0;
}

int CBoundaryElimination::GetPrescribedIndex() const
{
    return GetPrescribedIndex(problem, nNode);
}

bool CBoundaryElimination::Select(int row)
{
    if (row < 1 || row > n)
        return false;
    nSelected = row;
    return true;
}

bool CBoundaryElimination::Move(int step)
{
    return Select(nSelected + step);
}

// A node may be listed more than once (one entry fixing x, another y).
bool CBoundaryElimination::IsPrescribedEquation(const CFemProblem& problem, int e)
{
    const int ndofn = problem.nDofPerNode;
    if (e < 1 || e > problem.nTotalDofs || ndofn < 1)
        return false;
    // With 2 degrees of freedom per node, equation 7 gives node 6 / 2 + 1 = 4 and d = 6 % 2 + 1 =
    // 1.
    const int node = (e - 1) / ndofn + 1, d = (e - 1) % ndofn + 1;
    for (int k = 1; k <= problem.nPrescribed; ++k)
        if (problem.prescribedNodes(k) == node && problem.fixity(k, d) == 1)
            return true;
    return false;
}

bool CBoundaryElimination::IsPrescribedEquation(int e) const
{
    // The range test refuses a prescribed equation that belongs to another node: node 4 with 2
    // degrees of freedom owns only 7 and 8.
    return e > (nNode - 1) * nDofn && e <= nNode * nDofn && IsPrescribedEquation(problem, e);
}

bool CBoundaryElimination::CanEliminateSelected() const
{
    if (nSelected < 1 || nSelected > n)
        return false;
    const int s = kMap(nSelected, nSelected);
    if (s == NZ_DONE_NONZERO || s == NZ_NEW_NONZERO)
        return false;
    return IsPrescribedEquation(nSelected);
}

void CBoundaryElimination::MarkEliminated()
{
    const int r = nSelected;
    if (r < 1 || r > n)
        return;
    // Only the band of K can hold a non-zero value; the map keeps only the
    // band too, and shows the rest of the row from its diagonal.
    const int reach = kMap.GetDiagonals() - 1;
    // The window is cut at both ends of the matrix: with reach 2, r = 2 and n = 10 it runs from 1
    // to 4.
    for (int i = r - reach < 1 ? 1 : r - reach; i <= n && i <= r + reach; ++i) {
        const double v = problem.K(i, r);
        const int state = std::fabs(v) > 0.0 ? NZ_NEW_NONZERO : NZ_NEW_ZERO;
        // One value of K serves the cell and its mirror, which relies on K being symmetric.
        kMap(i, r) = state;
        kMap(r, i) = state;
    }
    fMap(r) = std::fabs(problem.f(r)) > 0.0 ? NZ_NEW_NONZERO : NZ_NEW_ZERO;
}

bool CBoundaryElimination::AllEliminated() const
{
    // Goes on through the list after a match, because entries of one node may fix different
    // directions; a node without entries counts as complete.
    for (int k = 1; k <= problem.nPrescribed; ++k) {
        if (problem.prescribedNodes(k) != nNode)
            continue;
        for (int d = 1; d <= nDofn; ++d) {
            if (problem.fixity(k, d) != 1)
                continue;
            const int e = (nNode - 1) * nDofn + d;
            const int s = kMap(e, e);
            if (s != NZ_DONE_NONZERO && s != NZ_NEW_NONZERO)
                return false;
        }
    }
    return true;
}

bool CBoundaryElimination::EliminateStep()
{
    if (AllEliminated())
        return false;
    const int start = nSelected >= 1 && nSelected <= n ? nSelected : 1;
    for (int k = 0; k < n; ++k) {
        // Counts round from the start: with n = 6 and start 5 the order is 5, 6, 1, 2, 3, 4.
        nSelected = (start - 1 + k) % n + 1;
        if (CanEliminateSelected()) {
            MarkEliminated();
            return !AllEliminated();
        }
    }
    nSelected = start;
    return false;
}

void CBoundaryElimination::Commit()
{
    CommitEliminations(kMap, fMap);
}

void CBoundaryElimination::Restore()
{
    kCopy.RestoreInto(kMap);
    fCopy.RestoreInto(fMap);
}

int CBoundaryElimination::Credit(int points)
{
    // One award per object: after Auto has taken its points, a later Accept adds none.
    if (bScored)
        return 0;
    bScored = true;
    return points;
}

CBoundaryOutcome CBoundaryElimination::Accept()
{
    CBoundaryOutcome out;
    if (bGuided && !bFinished) {
        // The step that eliminates the last equation already returns false, so with two equations
        // the first press marks one, the second marks the other and brings the check mark, and the
        // third commits.
        if (EliminateStep())
            return out;
        out.nScore = Credit(SCORE_DONE);
        bFinished = true;
        out.effect = BOUNDARY_FINISH;
        return out;
    }
    if (!bGuided && !AllEliminated()) {
        AppMessageBox(LoadResourceString(STR_UNFINISHED), MB_OK | MB_ICONEXCLAMATION);
        out.effect = BOUNDARY_STAY;
        return out;
    }
    if (!bGuided)
        out.nScore = Credit(SCORE_DONE);
    Commit();
    out.effect = BOUNDARY_END;
    out.nCode = IDOK;
    return out;
}

CBoundaryOutcome CBoundaryElimination::ApplyCondition(const std::function<void()>& marked)
{
    CBoundaryOutcome out;
    if (!CanEliminateSelected()) {
        out.effect = BOUNDARY_BEEP;
        return out;
    }
    MarkEliminated();
    if (marked)
        marked();
    if (AllEliminated() &&
        AppMessageBox(LoadResourceString(STR_ALL_ELIMINATED), MB_YESNO | MB_ICONQUESTION) == IDYES) {
        // Set before the call so that a guided Accept goes straight to the commit.
        bFinished = true;
        CBoundaryOutcome accepted = Accept();
        return accepted;
    }
    return out;
}

CBoundaryOutcome CBoundaryElimination::Auto()
{
    CBoundaryOutcome out;
    out.nScore = Credit(SCORE_AUTO);
    bAutoUsed = true;
    // The work is done in the condition; nothing is committed here, so Cancel can still undo it.
    while (EliminateStep()) {
    }
    return out;
}

int CBoundaryElimination::Cancel()
{
    if (bGuided &&
        AppMessageBox(LoadResourceString(STR_CANCEL_QUESTION), MB_YESNO | MB_ICONQUESTION) != IDYES)
        return 0;
    Restore();
    return IDCANCEL;
}

bool CBoundaryElimination::IsAcceptEnabled() const
{
    return bGuided || bAutoUsed || bFinished;
}

int CBoundaryElimination::AcceptPicture() const
{
    return bGuided && !bFinished ? PIC_NEXT : PIC_CHECK;
}
