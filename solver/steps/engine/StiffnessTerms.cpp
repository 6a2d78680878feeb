/*
 * Splits an element's stiffness into the pieces a dialog can show: node blocks cut from the whole
 * matrix, and the product each Gauss point adds for a pair of nodes. The constructor looks up the
 * element and computes its matrix once; the other methods read from these, with nodes and points
 * counted from 1.
 */
#include "StiffnessTerms.h"

#include "FemElement.h"
#include "FemProblem.h"

CStiffnessTerms::CStiffnessTerms(CFemProblem* problem, int element)
    : pProblem(problem), pElement(nullptr), nElement(element)
{
    // A missing problem or a number out of range leaves pElement null, which the material and
    // Gauss-point methods test before reading.
    if (problem && element >= 1 && element <= static_cast<int>(problem->elements.size()))
        pElement = problem->elements[element - 1];
    if (!pElement)
        return;
    // Falls back to 2 degrees of freedom per node when the problem gives none.
    nDofs = problem->nDofPerNode > 0 ? problem->nDofPerNode : 2;
    matK = problem->ComputeElementStiffness(element);
}

int CStiffnessTerms::Material() const
{
    return pElement ? pProblem->elementMaterial(nElement) : 0;
}

double CStiffnessTerms::Thickness() const
{
    return pElement ? pProblem->materials(Material(), 3) : 0.0;
}

CMatrix CStiffnessTerms::ConstitutiveMatrix() const
{
    return pElement ? pProblem->GetConstitutiveMatrix(Material()) : CMatrix(3, 3);
}

CMatrix CStiffnessTerms::Block(int i, int j) const
{
    CMatrix block(nDofs, nDofs);
    // With 2 degrees of freedom, block (2, 1) takes rows 3 to 4 and columns 1 to 2.
    for (int a = 1; a <= nDofs; ++a)
        for (int b = 1; b <= nDofs; ++b)
            block(a, b) = matK(nDofs * (i - 1) + a, nDofs * (j - 1) + b);
    return block;
}

double CStiffnessTerms::Factor(int k) const
{
    if (!pElement || k < 1 || k > pElement->nGaussPoints)
        return 0.0;
    double factor = pElement->GetJacobianDeterminant(k) * pElement->pWeights[k];
    const double t = Thickness();
    // A thickness of 0 or less is left out instead of cancelling the term: determinant 2 and
    // weight 1 give 1 with t = 0.5, but 2 with t = 0.
    if (t > 0.0)
        factor *= t;
    return factor;
}

CMatrix CStiffnessTerms::PointTerm(int i, int j, int k) const
{
    if (!pElement || k < 1 || k > pElement->nGaussPoints || i < 1 || j < 1 || i > pElement->nNodes ||
        j > pElement->nNodes)
        return CMatrix(nDofs, nDofs);
    const CMatrix D = ConstitutiveMatrix();
    const CMatrix Bi = pProblem->GetStrainBlockAtGaussPoint(nElement, i, k);
    const CMatrix Bj = pProblem->GetStrainBlockAtGaussPoint(nElement, j, k);
    // Bi transposed · D · Bj, scaled by determinant, weight and thickness at point k.
    return (Bi.Transpose() * D * Bj).Scale(Factor(k));
}

CMatrix CStiffnessTerms::JacobianTransposed(int k) const
{
    if (!pElement || k < 1 || k > pElement->nGaussPoints)
        return CMatrix(2, 2);
    CMatrix* J = pElement->GetJacobian(k);
    return J ? J->Transpose() : CMatrix(2, 2);
}
