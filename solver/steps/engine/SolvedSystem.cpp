/*
 * Reads a global system and its problem without changing either, and gives back plain text or a
 * filled struct. One function words the tip of a single cell, the other collects size, band and
 * solution method.
 */
#include "SolvedSystem.h"

#include "BandMatrix.h"
#include "FemProblem.h"

#include <cstdio>

namespace {

// The kernel's own limit of the direct solution.
constexpr int DIRECT_LIMIT = 200;

// Entries outside the vector read as 0, so a tip still has a number to show when the vector is
// shorter than the system.
double At(const CVector& v, int i)
{
    return i >= 1 && i <= v.GetCount() ? v(i) : 0.0;
}

} // namespace

std::string SystemTipText(const CBandMatrix& k, const CVector& u, const CVector& f, const CVector* r, int n,
                          int column, int row)
{
    // With n = 4, column 3 is a K cell, column 5 is u and column 6 is f.
    char text[128];
    if (r && column == 0)
        std::snprintf(text, sizeof text, "R (%d): %g", row, At(*r, row));
    else if (column == n + 1)
        std::snprintf(text, sizeof text, "u (%d): %g", row, At(u, row));
    else if (column == n + 2)
        std::snprintf(text, sizeof text, "f (%d): %g", row, At(f, row));
    else
        std::snprintf(text, sizeof text, "K (%d,%d): %g", row, column, k(row, column));
    return text;
}

CSolvedSystemSummary SummarizeSolvedSystem(const CFemProblem& problem)
{
    CSolvedSystemSummary s;
    s.nEquations = problem.nTotalDofs;
    s.nDofPerNode = problem.nDofPerNode;
    s.nNodes = problem.nPoints;
    s.nBand = problem.GetBandWidth() - 1;
    // With M = 8 and 2 degrees of freedom per node, D = 8 / 2 - 1 = 3; the test avoids a division
    // by zero.
    s.nMaxDifference = s.nDofPerNode > 0 ? s.nBand / s.nDofPerNode - 1 : 0;
    switch (problem.GetSolveMethod()) {
    case CFemProblem::SOLVE_ITERATIVE:
        s.bIterative = true;
        s.nIterations = problem.GetSolveIterations();
        s.dResidual = problem.GetSolveResidual();
        break;
    case CFemProblem::SOLVE_DIRECT:
        s.bIterative = false;
        break;
    default:
        // No solution is recorded here, so size decides: 200 equations still count as direct, 201
        // as iterative, and count and residual stay 0.
        s.bIterative = s.nEquations > DIRECT_LIMIT;
        break;
    }
    return s;
}
