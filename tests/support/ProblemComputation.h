// The computation the document runs on a problem it has just read, in the
// document's order, for the tests, the fuzz targets and the benchmarks.
#pragma once

#include "FemProblem.h"

// Every element's stiffness and load vector with their assembly, then the
// point loads of every node.
inline void AssembleProblem(CFemProblem& p)
{
    for (int e = 1; e <= p.nElements; ++e) {
        p.ComputeElementStiffness(e);
        p.assembly(e);
        p.ComputeElementLoadVector(e);
        p.assemblyForces(e);
    }
    for (int n = 1; n <= p.nPoints; ++n)
        p.AssembleNodePointLoads(n);
}

// Every support applied, then the solution; returns what Solve returns.
inline int ConstrainAndSolve(CFemProblem& p)
{
    for (int i = 1; i <= p.nPrescribed; ++i)
        p.ApplyBoundaryConditions(i);
    return p.Solve();
}
