// CStiffnessTerms: the numbers the element stiffness dialog shows for one
// element, all from the problem model. The element matrix is copied once,
// at construction; the single Gauss-point terms are recomputed on request,
// only to be shown:
//
//   K_ij = sum over points k of  B_i^T · D · B_j · t · |J(k)| · W(k)
//
// with B_i the strain block of node i at point k, D the constitutive matrix
// of the element's material, t its thickness (left out when not positive)
// and W(k) the weight of point k in the element's rule. Nodes, points and
// matrix cells count from 1. The problem is borrowed.
#pragma once

#include "Matrix.h"

class CFemElement;
class CFemProblem;

class CStiffnessTerms {
public:
    CStiffnessTerms(CFemProblem* problem, int element);

    CFemElement* Element() const { return pElement; }
    int Material() const;
    // The material's thickness as stored (column 3 of the material table).
    double Thickness() const;
    // nstre x nstre.
    CMatrix ConstitutiveMatrix() const;
    // n·ndofn square, as computed when the dialog was built.
    const CMatrix& ElementMatrix() const { return matK; }

    // ndofn x ndofn: rows ndofn·(i−1)+1.., columns ndofn·(j−1)+1.. of the
    // element matrix.
    CMatrix Block(int i, int j) const;
    // |J(k)| · W(k), times t when t > 0; 0 for a point outside the rule.
    double Factor(int k) const;
    // The term of point k: B_i^T · D · B_j · Factor(k) (ndofn x ndofn).
    CMatrix PointTerm(int i, int j, int k) const;
    // The transpose of the element's Jacobian at point k (ndime square).
    CMatrix JacobianTransposed(int k) const;

private:
    CFemProblem* pProblem;   // borrowed
    CFemElement* pElement;   // borrowed, the problem's; null for a bad number
    int nElement;
    int nDofs = 2;
    CMatrix matK;
};
