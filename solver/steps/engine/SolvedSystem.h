// What the global-system pictures read out of the problem: the tip texts of
// their cells and the summary of the solved system, without window code.
#pragma once

#include <string>

class CBandMatrix;
class CFemProblem;
class CVector;

// The tip of position (column, row) of a system K u = f with n equations:
// "K (%d,%d): %g" for a K column 1..n, "u (%d): %g" for n + 1, "f (%d): %g"
// for n + 2 and, when r is given, "R (%d): %g" for column 0.
std::string SystemTipText(const CBandMatrix& k, const CVector& u, const CVector& f, const CVector* r, int n,
                          int column, int row);

// The summary of the solved system: its size, band and how it was solved.
struct CSolvedSystemSummary {
    int nEquations = 0;      // n
    int nDofPerNode = 0;     // n1
    int nNodes = 0;          // n2
    int nBand = 0;           // M = b - 1 = (D + 1) n1
    int nMaxDifference = 0;  // D = M / n1 - 1
    bool bIterative = false; // solved by the iteration (above 200 equations)
    int nIterations = 0;     // the iteration's count, when it iterated
    double dResidual = 0.0;  // its relative residual |r| / |f| at the end
};

// How the kernel's last solution went; before any, the method its size calls
// for.
CSolvedSystemSummary SummarizeSolvedSystem(const CFemProblem& problem);
