#include "PlaneStressProblem.h"

#include "FemElement.h"
#include "FemElementAvg.h"
#include "NodalProjection.h"

#include <algorithm>
#include <cmath>
#include <memory>

// ---- Constitutive matrix and element stiffness --------------------------------

CMatrix CPlaneStressProblem::GetConstitutiveMatrix(int m) {
    const double E = materials(m, 1);
    const double nu = materials(m, 2);
    D = CMatrix(nStressComps, nStressComps);
    D(1, 1) = D(2, 2) = 1.0;
    D(1, 2) = D(2, 1) = nu;
    D(3, 3) = (1.0 - nu) * 0.5;
    // Materials in use are checked when the problem is read; a denominator of
    // zero can only come from a material number no element has, and then D
    // stays unscaled rather than infinite.
    const double denominator = 1.0 - nu * nu;
    if (denominator != 0.0)
        D = D.Scale(E / denominator);
    nCurrentMaterial = m;
    return D;
}

void CPlaneStressProblem::GetStrainBlockT(int i, const CMatrix* G) {
    const CMatrix& g = G != nullptr ? *G : derivWork;
    btBlock = CMatrix(nDofPerNode, nStressComps);
    btBlock(1, 1) = g(1, i);
    btBlock(1, 3) = g(2, i);
    btBlock(2, 2) = g(2, i);
    btBlock(2, 3) = g(1, i);
}

void CPlaneStressProblem::GetStrainBlock(int i, const CMatrix* G) {
    const CMatrix& g = G != nullptr ? *G : derivWork;
    bBlock = CMatrix(nStressComps, nDofPerNode);
    bBlock(1, 1) = g(1, i);
    bBlock(2, 2) = g(2, i);
    bBlock(3, 1) = g(2, i);
    bBlock(3, 2) = g(1, i);
}

CMatrix CPlaneStressProblem::GetStrainBlockAtGaussPoint(int e, int i, int g) {
    CMatrix B(nStressComps, nDofPerNode);
    CFemElement* element = Element(e);
    if (element == nullptr || g < 1 || g > element->nGaussPoints)
        return B;
    CMatrix* J = element->GetJacobian(g);
    if (J == nullptr)
        return B;
    CMatrix invJ = J->Inverse();
    const CMatrix G = *element->GetGlobalDerivatives(&invJ, g);
    B(1, 1) = G(1, i);
    B(2, 2) = G(2, i);
    B(3, 1) = G(2, i);
    B(3, 2) = G(1, i);
    return B;
}

CMatrix CPlaneStressProblem::ComputeElementStiffness(int e) {
    CFemElement* element = Element(e);
    if (element == nullptr)
        return Ke;
    const int m = elementMaterial(e);
    element->PrepareGeometry();
    const int n = element->nNodes;
    Ke = CMatrix(n * nDofPerNode, n * nDofPerNode);
    if (m != nCurrentMaterial)
        GetConstitutiveMatrix(m);
    const double thickness = materials(m, 3);

    for (int g = 1; g <= element->nGaussPoints; ++g) {
        CMatrix invJ = element->GetJacobian(g)->Inverse();
        const CMatrix G = *element->GetGlobalDerivatives(&invJ, g);
        double factor = element->GetJacobianDeterminant(g) * element->pWeights[g];
        // A thickness of 0 or less leaves the unit-thickness matrix.
        if (thickness > 0.0)
            factor *= thickness;
        for (int j = 1; j <= n; ++j) {
            GetStrainBlockT(j, &G);
            const CMatrix btD = btBlock * D;
            for (int i = 1; i <= n; ++i) {
                GetStrainBlock(i, &G);
                kijBlock = (btD * bBlock).Scale(factor);
                Ke.AddBlock(nDofPerNode * (j - 1) + 1, nDofPerNode * (i - 1) + 1, kijBlock);
            }
        }
    }
    nCurrentElement = e;
    return Ke;
}

// ---- Side loads -----------------------------------------------------------------

CVector CPlaneStressProblem::ComputeElementLoadVector(int e) {
    return CFemProblem::ComputeElementLoadVector(e);
}

void CPlaneStressProblem::AddSideLoads(int e) {
    for (int s = 1; s <= nLoadedSides; ++s)
        if (sideElementNumbers(s) == e)
            AddSideLoad(s);
}

void CPlaneStressProblem::AddSideLoad(int s) {
    const CVector v = ComputeSideLoadVector(s);
    for (int k = 1; k <= v.GetCount() && k <= fe.GetCount(); ++k)
        fe(k) += v(k);
}

namespace {

// Load components, tangent and weight of one Gauss point of a loaded side.
struct SidePoint {
    double q1 = 0.0;  // normal pressure
    double q2 = 0.0;  // traction along the side
    double dx = 0.0;  // dx/dxi
    double dy = 0.0;  // dy/dxi
    double weight = 0.0;
    CVector N;
};

} // namespace

static SidePoint EvaluateSidePoint(CFemElement& side, const CMatrix& coordinates,
                                   const CMatrix& load1, const CMatrix& load2, int s, int g) {
    SidePoint p;
    const double xi = side.pGaussPoints[g].x;
    p.weight = side.pWeights[g];
    p.N = *side.LineShapeFunctions(xi);
    const CVector dN = *side.LineShapeDerivatives(xi);
    for (int k = 1; k <= side.nNodes; ++k) {
        const int node = side.pNodes[k];
        p.q1 += p.N(k) * load1(s, k);
        p.q2 += p.N(k) * load2(s, k);
        p.dx += dN(k) * coordinates(node, 1);
        p.dy += dN(k) * coordinates(node, 2);
    }
    return p;
}

CVector CPlaneStressProblem::ComputeSideLoadVector(int s) {
    CVector v(fe.GetCount());
    if (s < 1 || s > nLoadedSides || s > static_cast<int>(sideElements.size()))
        return v;
    CFemElement* side = sideElements[s - 1];
    CFemElement* element = Element(sideElementNumbers(s));
    if (side == nullptr || element == nullptr)
        return v;

    // The side's nodes follow each other around the element's boundary from
    // its first node on; past the last boundary node (the 9-node centre is
    // not on the boundary) the count goes on at node 1.
    const int boundary = element->nType == ELEM_QU9 ? 8 : element->nNodes;
    int p = 0;
    for (int k = 1; k <= boundary && p == 0; ++k)
        if (element->pNodes[k] == side->pNodes[1])
            p = k;
    if (p == 0)
        return v;

    for (int g = 1; g <= side->nGaussPoints; ++g) {
        const SidePoint q = EvaluateSidePoint(*side, coordinates, sideLoad1, sideLoad2, s, g);
        // (dx, dy) carries the length of the side per unit xi.
        const double Fx = q.q2 * q.dx - q.q1 * q.dy;
        const double Fy = q.q2 * q.dy + q.q1 * q.dx;
        for (int c = 1; c <= side->nNodes; ++c) {
            const int m = (p + c - 2) % boundary + 1;
            const int x = nDofPerNode * (m - 1) + 1;
            if (x + 1 > v.GetCount())
                continue;
            v(x) += q.weight * Fx * q.N(c);
            v(x + 1) += q.weight * Fy * q.N(c);
        }
    }
    return v;
}

CVector CPlaneStressProblem::ComputeSideLoadAtGaussPoint(int s, int k, int g) {
    CVector v(8);
    if (s < 1 || s > nLoadedSides || s > static_cast<int>(sideElements.size()))
        return v;
    CFemElement* side = sideElements[s - 1];
    if (side == nullptr || g < 1 || g > side->nGaussPoints)
        return v;
    const SidePoint q = EvaluateSidePoint(*side, coordinates, sideLoad1, sideLoad2, s, g);
    v(1) = q.q1;
    v(2) = q.q2;
    v(3) = q.dx;
    v(4) = q.dy;
    v(5) = k >= 1 && k <= side->nNodes ? q.N(k) : 0.0;
    v(7) = q.weight;
    return v;
}

// ---- Strains, stresses and nodal values -------------------------------------------

CVector CPlaneStressProblem::ComputeStrainAtGaussPoint(int e, int g) {
    CVector strain(nStressComps);
    CFemElement* element = Element(e);
    if (element == nullptr)
        return strain;
    for (int i = 1; i <= element->nNodes; ++i) {
        const CMatrix B = GetStrainBlockAtGaussPoint(e, i, g);
        strain = strain + B.MultiplyVector(GetNodeDisplacements(element->pNodes[i]));
    }
    return strain;
}

CVector CPlaneStressProblem::ComputeStressAtGaussPoint(int e, int g) {
    CVector stress(nStressComps);
    CFemElement* element = Element(e);
    if (element == nullptr)
        return stress;
    const CMatrix DD = GetConstitutiveMatrix(elementMaterial(e));
    for (int i = 1; i <= element->nNodes; ++i) {
        const CMatrix DB = DD * GetStrainBlockAtGaussPoint(e, i, g);
        stress = stress + DB.MultiplyVector(GetNodeDisplacements(element->pNodes[i]));
    }
    return stress;
}

CMatrix CPlaneStressProblem::ProjectNodalStrains() {
    CNodalProjection projection(this, CNodalProjection::STRAINS);
    return projection.Project();
}

CMatrix CPlaneStressProblem::ProjectNodalStresses() {
    CNodalProjection projection(this, CNodalProjection::STRESSES);
    return projection.Project();
}

static CMatrix AverageNodal(CFemProblem& problem, int kind) {
    const int comps = problem.nStressComps;
    CMatrix sums(comps + 1, problem.nPoints);
    for (int e = 1; e <= problem.nElements; ++e) {
        CFemElement* element = problem.elements[e - 1];
        if (element == nullptr)
            continue;
        std::unique_ptr<CFemElement> copy = MakeAveragingCopy(*element);
        if (copy)
            copy->AccumulateNodalValues(sums, &problem, kind);
    }
    for (int i = 1; i <= problem.nPoints; ++i) {
        const double count = sums(comps + 1, i);
        if (count != 0.0)
            for (int j = 1; j <= comps; ++j)
                sums(j, i) /= count;
    }
    return sums;
}

CMatrix CPlaneStressProblem::AverageNodalStrains() { return AverageNodal(*this, 1); }

CMatrix CPlaneStressProblem::AverageNodalStresses() { return AverageNodal(*this, 0); }
