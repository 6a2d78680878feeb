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

namespace {

// Cells of a small matrix read and written without the checked access (the
// shapes are known): row r, column c from 1.
inline double Cell(const CMatrix& m, int r, int c)
{
    return m.pData->pCells[(r - 1) * m.pData->nCols + (c - 1)];
}
inline double& Cell(CMatrix& m, int r, int c)
{
    return m.pData->pCells[(r - 1) * m.pData->nCols + (c - 1)];
}

// The dense products of the element matrices of plane problems (two degrees
// of freedom per node, three strain components) in fixed-size storage: the
// sums run in the same order as CMatrix's product, from 0.0, so that every
// value agrees to the last bit with the product of the matrices.
struct CStrainProducts {
    double d[3][3];

    explicit CStrainProducts(const CMatrix& D)
    {
        for (int r = 0; r < 3; ++r)
            for (int c = 0; c < 3; ++c)
                d[r][c] = Cell(D, r + 1, c + 1);
    }

    // Bᵀ·D for derivatives (gx, gy) of one node: 2 x 3.
    void BtD(double gx, double gy, double out[2][3]) const
    {
        const double bt[2][3] = {{gx, 0.0, gy}, {0.0, gy, gx}};
        for (int r = 0; r < 2; ++r)
            for (int c = 0; c < 3; ++c) {
                double sum = 0.0;
                for (int k = 0; k < 3; ++k)
                    sum += bt[r][k] * d[k][c];
                out[r][c] = sum;
            }
    }

    // left · B for derivatives (gx, gy) of one node: rows x 2.
    template <int Rows>
    static void TimesB(const double left[Rows][3], double gx, double gy, double out[Rows][2])
    {
        const double b[3][2] = {{gx, 0.0}, {0.0, gy}, {gy, gx}};
        for (int r = 0; r < Rows; ++r)
            for (int c = 0; c < 2; ++c) {
                double sum = 0.0;
                for (int k = 0; k < 3; ++k)
                    sum += left[r][k] * b[k][c];
                out[r][c] = sum;
            }
    }
};

// invJ as CMatrix::Inverse gives it, written into a 2 x 2 work matrix.
void InverseInto(const CMatrix& J, CMatrix& invJ)
{
    if (invJ.GetRows() != 2 || invJ.GetCols() != 2)
        invJ = CMatrix(2, 2);
    if (J.GetRows() != 2 || J.GetCols() != 2 || J.Determinant() == 0.0) {
        invJ = J.Inverse();
        return;
    }
    const double f = 1.0 / J.Determinant();
    Cell(invJ, 1, 1) = Cell(J, 2, 2) * f;
    Cell(invJ, 2, 2) = Cell(J, 1, 1) * f;
    Cell(invJ, 1, 2) = -Cell(J, 1, 2) * f;
    Cell(invJ, 2, 1) = -Cell(J, 2, 1) * f;
}

} // namespace

CMatrix CPlaneStressProblem::ComputeElementStiffness(int e) {
    CFemElement* element = Element(e);
    if (element == nullptr)
        return Ke;
    const int m = elementMaterial(e);
    element->PrepareGeometry();
    const int n = element->nNodes;
    const int size = n * nDofPerNode;
    // The work matrix of the last element serves again when the shape is the
    // same: no allocation per element.
    if (Ke.GetRows() == size && Ke.GetCols() == size)
        std::fill(Ke.pData->pCells, Ke.pData->pCells + Ke.pData->nCount, 0.0);
    else
        Ke = CMatrix(size, size);
    if (m != nCurrentMaterial)
        GetConstitutiveMatrix(m);
    const double thickness = materials(m, 3);
    const CStrainProducts products(D);
    double btD[2][3] = {}, kij[2][2] = {};

    for (int g = 1; g <= element->nGaussPoints; ++g) {
        InverseInto(*element->GetJacobian(g), invJWork);
        const CMatrix& G = *element->GetGlobalDerivatives(&invJWork, g);
        double factor = element->GetJacobianDeterminant(g) * element->pWeights[g];
        // A thickness of 0 or less leaves the unit-thickness matrix.
        if (thickness > 0.0)
            factor *= thickness;
        for (int j = 1; j <= n; ++j) {
            products.BtD(Cell(G, 1, j), Cell(G, 2, j), btD);
            for (int i = 1; i <= n; ++i) {
                CStrainProducts::TimesB<2>(btD, Cell(G, 1, i), Cell(G, 2, i), kij);
                for (int r = 0; r < 2; ++r)
                    for (int c = 0; c < 2; ++c) {
                        kij[r][c] *= factor;
                        Cell(Ke, 2 * (j - 1) + 1 + r, 2 * (i - 1) + 1 + c) += kij[r][c];
                    }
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

const CMatrix* CPlaneStressProblem::GaussPointDerivatives(CFemElement& element, int g) {
    if (g < 1 || g > element.nGaussPoints)
        return nullptr;
    CMatrix* J = element.GetJacobian(g);
    if (J == nullptr)
        return nullptr;
    InverseInto(*J, invJWork);
    return element.GetGlobalDerivatives(&invJWork, g);
}

void CPlaneStressProblem::AddNodeShare(const double M[3][2], int node, CVector& sum) const {
    const double d[2] = {NodeDisplacement(node, 1), NodeDisplacement(node, 2)};
    for (int r = 0; r < 3; ++r) {
        double product = 0.0;
        product += M[r][0] * d[0];
        product += M[r][1] * d[1];
        sum.pValues[r] += product;
    }
}

// Both sums are formed node by node as B·d (or (D·B)·d) added to the sum so
// far, the order of the block products that the step dialogs show.
CVector CPlaneStressProblem::ComputeStrainAtGaussPoint(int e, int g) {
    CVector strain(nStressComps);
    CFemElement* element = Element(e);
    if (element == nullptr)
        return strain;
    const CMatrix* G = GaussPointDerivatives(*element, g);
    for (int i = 1; i <= element->nNodes; ++i) {
        const double gx = G ? Cell(*G, 1, i) : 0.0, gy = G ? Cell(*G, 2, i) : 0.0;
        const double b[3][2] = {{gx, 0.0}, {0.0, gy}, {gy, gx}};
        AddNodeShare(b, element->pNodes[i], strain);
    }
    return strain;
}

CVector CPlaneStressProblem::ComputeStressAtGaussPoint(int e, int g) {
    CVector stress(nStressComps);
    CFemElement* element = Element(e);
    if (element == nullptr)
        return stress;
    const int m = elementMaterial(e);
    if (m != nCurrentMaterial)
        GetConstitutiveMatrix(m);
    const CStrainProducts products(D);
    const CMatrix* G = GaussPointDerivatives(*element, g);
    double DB[3][2];
    for (int i = 1; i <= element->nNodes; ++i) {
        const double gx = G ? Cell(*G, 1, i) : 0.0, gy = G ? Cell(*G, 2, i) : 0.0;
        CStrainProducts::TimesB<3>(products.d, gx, gy, DB);
        AddNodeShare(DB, element->pNodes[i], stress);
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
