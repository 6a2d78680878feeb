// Boundary conditions, solution of the global system and reactions.
#include "FemProblem.h"

#include "ModelStrings.h"
#include "UserPrompt.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace {

// Systems of up to this many equations are solved directly; larger ones
// iteratively.
constexpr int DIRECT_SOLVER_LIMIT = 200;

// A pivot of the factorisation counts as zero when it is no larger than this
// fraction of its row's diagonal value. Rounding leaves the pivot of a
// mechanism near 1e-16 times the diagonal (a little more in long bands);
// sound meshes, slender ones included, stay many orders above this.
constexpr double RELATIVE_PIVOT_TOLERANCE = 1e-11;

constexpr double ITERATIVE_TOLERANCE = 1e-9;
constexpr int ITERATIVE_MAX_ITERATIONS = 1000000;

// Reactions smaller than this (newtons) are rounding residue.
constexpr double REACTION_CLEANUP = 1e-12;

// The text kept for the user when the system has no solution.
CNumString SolveErrorText(unsigned id, int a, int b, int c)
{
    CNumString text;
    text.Format(LoadResourceString(id).c_str(), a, b, c);
    return text;
}

} // namespace

void CFemProblem::ApplyBoundaryConditions(int i) {
    if (i < 1 || i > nPrescribed)
        return;
    const int n = prescribedNodes(i);
    for (int j = 1; j <= nDofPerNode; ++j) {
        if (fixity(i, j) != 1)
            continue;
        const int e = (n - 1) * nDofPerNode + j;
        if (e < 1 || e > nTotalDofs)
            continue;
        const double v = prescribedValues(i, j);
        // Only equations within the band of e can couple with it.
        const int reach = K.GetDiagonals() - 1;
        const int first = std::max(1, e - reach);
        const int last = std::min(nTotalDofs, e + reach);
        for (int k = first; k <= last; ++k)
            f(k) -= K(k, e) * v;
        // Cells of the band that assembly never reached may lie on pages
        // never touched: a cell that already holds +0.0 is left alone, so
        // that the supports fault no memory in.
        for (int k = first; k <= last; ++k) {
            double& cell = K(k, e);
            if (cell != 0.0 || std::signbit(cell))
                cell = 0.0;
        }
        K(e, e) = 1.0;
        f(e) = v;
    }
}

int CFemProblem::Solve(const std::function<void(int, double, double)>& watch) {
    bSolved = 0;
    strSolveError = CNumString();
    nSolveIterations = 0;
    dSolveResidual = 0.0;
    const int order = K.GetOrder();
    nSolveMethod = order > DIRECT_SOLVER_LIMIT ? SOLVE_ITERATIVE : SOLVE_DIRECT;
    CVector x(order);

    K.SetPivotTolerance(RELATIVE_PIVOT_TOLERANCE);
    if (order > DIRECT_SOLVER_LIMIT) {
        // The iteration cannot tell a singular system from a slow one: on a
        // mechanism it runs to its iteration limit, minutes on a few hundred
        // equations. The factorisation finds the zero pivot at the cost of a
        // few dozen iterations, so it runs first, for its pivots alone.
        if (K.FindZeroPivot() != 0) {
            strSolveError = SolveErrorText(IDS_SOLVE_SINGULAR, K.GetZeroPivotRow(), order,
                                           K.GetDiagonals());
            u = CVector(order);
            return 0;
        }
        int iterations = 0;
        double error = 0.0;
        std::function<void(int, double)> heard;
        if (watch)
            heard = [&watch](int done, double reached) { watch(done, reached, ITERATIVE_TOLERANCE); };
        const bool converged = K.SolveBiCG(f, x, iterations, error, 1, ITERATIVE_TOLERANCE,
                                           ITERATIVE_MAX_ITERATIONS, heard);
        nSolveIterations = iterations;
        dSolveResidual = error;
        if (!std::isfinite(error)) {
            // The pivots were sound: the numbers themselves overflowed.
            strSolveError = CNumString(LoadResourceString(IDS_SOLVE_OVERFLOW));
            u = CVector(order);
            return 0;
        }
        if (!converged) {
            char text[512];
            std::snprintf(text, sizeof text, LoadResourceString(IDS_SOLVE_NOT_CONVERGED).c_str(),
                          iterations, error);
            strSolveError = text;
            u = CVector(order);
            return 0;
        }
    } else {
        x = K.Solve(f);
        if (!K.bFactorOk || K.GetZeroPivotRow() != 0) {
            strSolveError = SolveErrorText(IDS_SOLVE_SINGULAR, K.GetZeroPivotRow(), order,
                                           K.GetDiagonals());
            u = CVector(order);
            return 0;
        }
    }
    for (int k = 1; k <= order; ++k) {
        if (!std::isfinite(x(k))) {
            // A singular system was caught by its pivots above: what is left
            // is loads or data too large for the numbers of the machine.
            strSolveError = CNumString(LoadResourceString(IDS_SOLVE_OVERFLOW));
            u = CVector(order);
            return 0;
        }
    }
    u = x;
    bSolved = 1;
    return 1;
}

CVector CFemProblem::ComputeReactions(const CBandMatrix& K0, const CVector& f0) {
    // Without a solution there are no reactions to show: zeros of the full
    // size, so that readers by equation stay inside the vector.
    if (!HasSolution()) {
        R = CVector(nTotalDofs);
        return R;
    }
    R = K0.MultiplyVector(u) - f0;
    for (int k = 1; k <= R.GetCount(); ++k)
        if (std::fabs(R(k)) <= REACTION_CLEANUP)
            R(k) = 0.0;
    return R;
}
