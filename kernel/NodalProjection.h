// CNodalProjection: the working object of one least-squares projection of
// element strains or stresses onto the nodes. For each component c it solves
// M a = r with
//     M(i, j) = sum over elements of  integral Ni Nj dA
//     r(i)    = sum over elements of  integral Ni value_c dA,
// value_c being the element's strain or stress field evaluated from the
// displacements. Both integrals use a rule that integrates Ni Nj exactly on
// an undistorted element of every type (six points of degree 4 on
// triangles, 3 x 3 Gauss points on quadrilaterals), so M is positive
// definite and a field that the shape functions can represent (a linear
// stress field on 6-, 8- and 9-node meshes) comes back exactly at the nodes.
// The elements' own stiffness rules are too low for this (the 6-node
// triangle's three points leave M singular).
//
// Node and element positions count from 1. A node that no element uses has
// no row of its own; it gets a unit diagonal and so the value 0.
#pragma once

#include "BandMatrix.h"
#include "Matrix.h"

#include <vector>

class CFemElement;
class CFemProblem;

class CNodalProjection {
public:
    // BOTH projects the strains and the stresses with one matrix and one
    // factorisation; its results are those of the two projections apart.
    enum Kind { STRAINS, STRESSES, BOTH };

    // The problem must hold its solved displacements; it is borrowed.
    CNodalProjection(CFemProblem* problem, Kind kind);

    // Largest minus smallest node number of element e.
    int GetNodeSpread(int e) const;
    // Stored diagonals of the projection matrix: 1 + the largest spread.
    int GetBandWidth() const;
    // Me of element e: its node count square.
    CMatrix ComputeElementMatrix(int e);
    // Adds Me at the element's node numbers (lower band only).
    void AssembleElementMatrix(const CMatrix& Me, int e);
    // Computes and adds every element matrix; returns the element count.
    int AssembleMatrix();
    // Element e's share of the right-hand side of component c.
    CVector ComputeElementRhs(int e, int c);
    void AddElementRhs(const CVector& re, int e);

    // Assembles and solves every component: nStressComps x nPoints, row =
    // component, column = node; for BOTH 2 nStressComps rows, the strains
    // first.
    CMatrix Project();

    int nPoin;
    int nElem;

private:
    struct RulePoint {
        double xi;
        double eta;
        double weight;
    };
    // Projection rule of element e's type.
    const std::vector<RulePoint>& Rule(const CFemElement& element) const;
    // Shape functions, |J| and strain or stress at every rule point of e.
    void EvaluateElement(int e);
    // Field components projected: nStressComps, twice for BOTH.
    int Fields() const;

    CFemProblem* pProblem;
    Kind nKind;
    CBandMatrix matrix;
    CVector rhs;
    // Per element (index e - 1): rows = rule points; columns 1..nodes the
    // shape functions, then w |J|, then the field components.
    std::vector<CMatrix> pointData;
};
